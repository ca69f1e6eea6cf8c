"""The inventory icon of the old coin."""
from kit import ICON, LINE_FINE
from kit.items.floor03 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item030"](pic, 6, 6, 84, LINE_FINE, detail=False))
