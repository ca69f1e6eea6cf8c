"""The item popup picture of the whiteboard eraser: the same drawing as its icon, large and in
detail, lifted off the frame's window by its shadow."""
from kit import ITEM_PICTURE, LINE, group, soft_shadow
from kit.items.floor04 import ITEMS

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(group(ITEMS["item035"](pic, 50, 50, 380, LINE * 1.4, detail=True),
                  filter=soft_shadow(pic, 8, 12, 10, 0.6)))
