"""The inventory icon of the makeshift hook rod."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item026"](pic, 6, 6, 84, LINE_FINE, detail=False))
