"""The fire extinguisher standing in the open staff locker."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (620, 560)
SIZE = (110, 212)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_extinguisher=True)))
