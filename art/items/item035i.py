"""The inventory icon of the whiteboard eraser."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item035"](pic, 6, 6, 84, LINE_FINE, detail=False))
