"""The mannequin arm in its item popup: a close look at its wristband, 49356."""
from kit import ITEM_PICTURE, LINE, group, soft_shadow
from kit.items.floor03 import STATES

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(group(STATES["item033"]["Wristband"](pic, 50, 50, 380, LINE * 1.4, detail=True),
                  filter=soft_shadow(pic, 8, 12, 10, 0.6)))
