"""The screwdriver lying in the open toolbox's tray."""
from kit.views.bg_game01_03 import FINISH, scene

AT = (120, 820)
SIZE = (180, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_screwdriver=True)))
