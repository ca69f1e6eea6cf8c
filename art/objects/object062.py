"""The stairs down to the first floor, in their well behind the railing."""
from kit.views.bg_game03_01 import FINISH, scene

AT = (20, 640)
SIZE = (280, 340)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
