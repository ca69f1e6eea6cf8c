"""The cleaning cupboard's left door, shut, its keypad lock on it."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (0, 600)
SIZE = (130, 380)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, left_door="closed")))
