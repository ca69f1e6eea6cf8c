"""The bed of room 301 from above, made up with the clean sheet, the pillow on it (the bare
stained mattress and the key under the pillow are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare041 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
