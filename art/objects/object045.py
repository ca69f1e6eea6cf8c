"""Staff locker 3, shut (it fades open on the extinguisher inside)."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (590, 150)
SIZE = (150, 640)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, locker_state="closed")))
