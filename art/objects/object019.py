"""The restroom door on the corridor's left wall, shut, the square hole where its knob was
(hidden once the door opens on the restroom)."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (36, 160)
SIZE = (120, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
