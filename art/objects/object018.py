"""The empty gurney standing by the corridor's right wall."""
from kit.views.bg_game01_03 import FINISH, scene

AT = (460, 580)
SIZE = (260, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
