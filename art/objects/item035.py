"""The whiteboard eraser lying in the table's open drawer."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (230, 660)
SIZE = (120, 60)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, eraser_there=True)))
