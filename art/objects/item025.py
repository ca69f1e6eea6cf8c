"""The wire hanger hanging under the shelf behind the cupboard's open right door."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (140, 735)
SIZE = (110, 105)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_hanger=True)))
