"""The black capitals scrawled over the red ones on the whiteboard's back (it goes once
the eraser rubs it off)."""
from kit.views.spare038 import FINISH, scene

AT = (60, 120)
SIZE = (560, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, scrawl_there=True)))
