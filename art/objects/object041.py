"""The door of room 202, shut (hidden once its key has opened it)."""
from kit.views.bg_game03_01 import FINISH, scene

AT = (520, 170)
SIZE = (170, 520)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
