"""The vial of relaxant lying in the autopsy desk's open drawer."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (510, 545)
SIZE = (80, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_vial=True)))
