"""The inventory icon of the second-floor shutter key."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item029"](pic, 6, 6, 84, LINE_FINE, detail=False))
