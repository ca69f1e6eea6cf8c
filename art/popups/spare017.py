"""The nurse-call board's key box open, its hooks empty (the key of room 203 hanging there is
a picture over it, taken with the key)."""
from kit import CLOSEUP
from kit.views.spare017 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
