"""The clock with its face swung open on the empty hollow behind it."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (440, 130)
SIZE = (180, 180)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
