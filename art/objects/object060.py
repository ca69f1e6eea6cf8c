"""The dusty waiting bench."""
from kit.views.bg_game02_02 import FINISH, scene

AT = (480, 600)
SIZE = (260, 220)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
