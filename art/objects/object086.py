"""The low instrument cabinet with its four-digit dial lock."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (540, 700)
SIZE = (200, 250)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
