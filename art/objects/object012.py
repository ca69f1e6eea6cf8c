"""The stairs going up at the far end of the basement corridor."""
from kit.views.bg_game01_03 import FINISH, scene

AT = (310, 260)
SIZE = (140, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
