"""The inventory icon of the staff ID card."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item012"](pic, 6, 6, 84, LINE_FINE, detail=False))
