"""The cleaning cupboard's right door, shut."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (130, 600)
SIZE = (130, 380)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, right_door="closed")))
