"""The door of room 304 on the corridor's left wall."""
from kit.views.bg_game04_02 import FINISH, scene

AT = (60, 180)
SIZE = (150, 500)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
