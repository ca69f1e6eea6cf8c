"""The maintenance log hanging on the dead elevator's doors."""
from kit.views.bg_game01_03 import FINISH, scene

AT = (100, 380)
SIZE = (100, 130)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
