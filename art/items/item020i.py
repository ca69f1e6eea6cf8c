"""The inventory icon of the fire extinguisher."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item020"](pic, 6, 6, 84, LINE_FINE, detail=False))
