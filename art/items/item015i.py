"""The inventory icon of the staff locker key."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item015"](pic, 6, 6, 84, LINE_FINE, detail=False))
