"""The inventory icon of the small brass key on its tag."""
from kit import ICON, LINE_FINE
from kit.items.floor01 import ITEMS

SIZE = ICON


def draw(pic):
    pic.add(ITEMS["item001"](pic, 6, 6, 84, LINE_FINE, detail=False))
