"""The inventory icon of the director's desk key."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item046"](pic, 6, 6, 84, LINE_FINE, detail=False))
