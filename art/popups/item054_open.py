"""Elein's letter in its item popup: opened out, a crayon heart in its lower half (the label Words
lies over its upper half)."""
from kit import ITEM_PICTURE, LINE, group, soft_shadow
from kit.items.floor02 import STATES

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(group(STATES["item054"]["Open"](pic, 50, 50, 380, LINE * 1.4, detail=True),
                  filter=soft_shadow(pic, 8, 12, 10, 0.6)))
