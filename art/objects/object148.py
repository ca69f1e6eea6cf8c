"""The bookcase, a barcode label stuck on one of its shelves."""
from kit.views.bg_game04_05 import FINISH, scene

AT = (20, 150)
SIZE = (180, 560)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
