"""The inventory icon of the brass doorknob."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item013"](pic, 6, 6, 84, LINE_FINE, detail=False))
