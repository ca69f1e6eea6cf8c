"""The bead string hanging from the bed's head post."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (30, 330)
SIZE = (100, 180)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
