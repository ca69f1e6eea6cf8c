"""The inventory icon of the metal heart model."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item043"](pic, 6, 6, 84, LINE_FINE, detail=False))
