"""The office's double door, seen from inside."""
from kit.views.bg_game04_06 import FINISH, scene

AT = (260, 170)
SIZE = (230, 450)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
