"""The mannequin arm lying in the open supply box."""
from kit.views.bg_game03_02 import FINISH, scene

AT = (60, 662)
SIZE = (240, 62)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, arm=True)))
