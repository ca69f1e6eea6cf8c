"""The machine's switch, its knob at the ring: stopped (it fades when turned to run)."""
from kit.views.spare054 import FINISH, scene

AT = (520, 420)
SIZE = (120, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, switch_state="stop")))
