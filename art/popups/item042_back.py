"""The wooden heart model in its item popup: its smooth back, where its words are cut (the label
Carving lies over it)."""
from kit import ITEM_PICTURE, LINE, group, soft_shadow
from kit.items.floor03 import STATES

SIZE = ITEM_PICTURE


def draw(pic):
    pic.add(group(STATES["item042"]["Back"](pic, 50, 50, 380, LINE * 1.4, detail=True),
                  filter=soft_shadow(pic, 8, 12, 10, 0.6)))
