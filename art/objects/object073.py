"""The music box on its shelf on the back wall of room 202."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (480, 260)
SIZE = (150, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
