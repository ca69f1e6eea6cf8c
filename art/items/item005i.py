"""The inventory icon of the desk key."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item005"](pic, 6, 6, 84, LINE_FINE, detail=False))
