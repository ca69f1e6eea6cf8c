"""The inventory icon of the vial of relaxant."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item010"](pic, 6, 6, 84, LINE_FINE, detail=False))
