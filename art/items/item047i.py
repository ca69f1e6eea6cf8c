"""The inventory icon of the ultraviolet penlight."""
from kit import ICON, LINE_FINE
from kit.items.floor03 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item047"](pic, 6, 6, 84, LINE_FINE, detail=False))
