"""The inventory icon of the crowbar."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item002"](pic, 6, 6, 84, LINE_FINE, detail=False))
