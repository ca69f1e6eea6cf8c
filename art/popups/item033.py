"""The item popup picture of the mannequin arm under its states: only the soft patch where it
lies (each state's picture draws it, lying over this one)."""
from kit import ITEM_PICTURE, LINE
from kit.items.floor03 import resting_shadow

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(resting_shadow(pic, 50, 50, 380, LINE * 1.4, detail=True))
