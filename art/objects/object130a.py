"""The six-digit dial lock on the wall beside the door of room 301."""
from kit.views.spare040 import FINISH, scene

AT = (450, 260)
SIZE = (180, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
