"""The four-handed clock, its face shut, its hands apart where the puzzle starts them (hidden
once it opens)."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (440, 130)
SIZE = (180, 180)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, clock_state="closed")))
