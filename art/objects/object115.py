"""The fixed panel at the bookcase's right, with its small cover."""
from kit.views.bg_game03_04 import FINISH, scene

AT = (545, 180)
SIZE = (110, 460)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
