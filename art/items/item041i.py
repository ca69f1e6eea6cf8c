"""The inventory icon of the director's card with its barcode."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item041"](pic, 6, 6, 84, LINE_FINE, detail=False))
