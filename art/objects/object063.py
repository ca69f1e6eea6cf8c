"""The shutter control panel on the east hall's right wall, its three lamps red."""
from kit.views.bg_game03_06 import FINISH, scene

AT = (540, 260)
SIZE = (120, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
