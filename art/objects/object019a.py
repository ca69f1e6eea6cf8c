"""The rose with its square hole where the restroom door's knob was pulled off (opaque over
the knob; it fades once the knob is fitted)."""
from kit.views.spare010 import FINISH, scene

AT = (410, 300)
SIZE = (100, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door="closed", knob=False)))
