"""The inventory icon of the scraper."""
from kit import ICON, LINE_FINE
from kit.items.floor04 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item037"](pic, 6, 6, 84, LINE_FINE, detail=False))
