"""The inventory icon of the candle stub."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item014"](pic, 6, 6, 84, LINE_FINE, detail=False))
