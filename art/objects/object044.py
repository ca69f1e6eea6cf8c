"""The shutter status board on its bracket, its three red lamps lit."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (472, 259)
SIZE = (88, 115)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
