"""The inventory icon of the key of room 304 on its tag."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item039"](pic, 6, 6, 84, LINE_FINE, detail=False))
