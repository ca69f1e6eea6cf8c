"""The inventory icon of the wire hanger."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item025"](pic, 6, 6, 84, LINE_FINE, detail=False))
