"""The door of room 203, shut."""
from kit.views.bg_game03_06 import FINISH, scene

AT = (60, 180)
SIZE = (160, 520)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door203_state="closed")))
