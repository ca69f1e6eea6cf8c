"""The seating chart pinned to the back wall."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (400, 160)
SIZE = (120, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
