"""The corner of the sheet hanging from the slab over the arm beneath it (hidden once the arm drops)."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (360, 785)
SIZE = (180, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, sheet=True)))
