"""The conference room's double door on the landing's left wall."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (60, 160)
SIZE = (150, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
