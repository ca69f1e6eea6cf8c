"""The status board's 1F lamp, lit red while the 1st floor's shutter is down (hidden once it
is raised, the dark lamp beneath)."""
from kit.views.spare045 import FINISH, scene

AT = (140, 220)
SIZE = (100, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lit_lamps=(True, False, False))))
