"""The inventory icon of the third-floor shutter key."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item038"](pic, 6, 6, 84, LINE_FINE, detail=False))
