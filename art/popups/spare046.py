"""The door of room 304, close up, standing open (the locked door is a picture over it)."""
from kit import CLOSEUP
from kit.views.spare046 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
