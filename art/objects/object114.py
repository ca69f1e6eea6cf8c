"""The six piles of books on the floor of room 203."""
from kit.views.bg_game03_04 import FINISH, scene

AT = (120, 740)
SIZE = (520, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
