"""The shutter status board close up, every lamp dark (each shutter raised)."""
from kit import CLOSEUP
from kit.views.spare045 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
