"""The mannequin arm in its item popup: the whole arm."""
from kit import ITEM_PICTURE, LINE, group, soft_shadow
from kit.items.floor03 import STATES

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(group(STATES["item033"]["Arm"](pic, 50, 50, 380, LINE * 1.4, detail=True),
                  filter=soft_shadow(pic, 8, 12, 10, 0.6)))
