"""The inventory icon of the empty syringe."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item003"](pic, 6, 6, 84, LINE_FINE, detail=False))
