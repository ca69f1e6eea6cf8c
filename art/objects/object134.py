"""The wall calendar pinned beside the seating chart."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (560, 150)
SIZE = (120, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
