"""The inventory icon of the bucket of water."""
from kit import ICON, LINE_FINE
from kit.items.floor02 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item017"](pic, 6, 6, 84, LINE_FINE, detail=False))
