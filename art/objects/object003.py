"""The dark space under the slab, where a box and a drain are half seen."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (60, 790)
SIZE = (290, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
