"""The status board's 2F lamp, lit red while the 2nd floor's shutter is down (hidden once it
is raised, the dark lamp beneath)."""
from kit.views.spare045 import FINISH, scene

AT = (290, 220)
SIZE = (100, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lit_lamps=(False, True, False))))
