"""The inventory icon of the syringe filled with the relaxant."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item011"](pic, 6, 6, 84, LINE_FINE, detail=False))
