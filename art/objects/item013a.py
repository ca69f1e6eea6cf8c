"""The brass doorknob lying in the hatch's recess."""
from kit.views.spare011 import FINISH, scene

AT = (240, 260)
SIZE = (200, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, knob=True)))
