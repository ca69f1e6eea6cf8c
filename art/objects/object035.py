"""The lowered shutter at the corridor's end (hidden once the first-floor shutter is raised
on the way to the lobby)."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (280, 240)
SIZE = (190, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, shutter="down")))
