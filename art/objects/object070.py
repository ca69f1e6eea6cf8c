"""The small bed along the left wall of room 202."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (60, 520)
SIZE = (370, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
