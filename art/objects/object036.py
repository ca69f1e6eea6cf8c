"""The flight down to the basement through the stair hall's floor, behind its railing."""
from kit.views.bg_game02_04 import FINISH, scene

AT = (0, 612)
SIZE = (340, 388)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
