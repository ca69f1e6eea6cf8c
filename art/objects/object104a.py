"""The wooden heart dropped into the machine's tray, beating, faintly glowing."""
from kit.views.spare054 import FINISH, scene

AT = (230, 480)
SIZE = (220, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, in_tray="beating")))
