"""The inventory icon of the brass capsule."""
from kit import ICON, LINE_FINE
from kit.items.floor03 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item044"](pic, 6, 6, 84, LINE_FINE, detail=False))
