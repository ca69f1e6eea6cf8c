"""The door of room 301, shut, its dial lock beside it (it goes once the lock is open,
leaving the open doorway beneath)."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (510, 170)
SIZE = (150, 530)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
