"""The old toolbox on the corridor floor, shut (it fades away as it opens)."""
from kit.views.bg_game01_03 import FINISH, scene

AT = (80, 780)
SIZE = (260, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, toolbox_state="closed")))
