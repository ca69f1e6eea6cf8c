"""The restroom door, shut, its brass knob fitted (it fades when the door is opened)."""
from kit.views.spare010 import FINISH, scene

AT = (160, 30)
SIZE = (360, 620)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door="closed")))
