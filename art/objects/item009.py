"""The matchbox lying in the instrument cabinet's open drawer."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (480, 492)
SIZE = (100, 56)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, matches=True)))
