"""The card reader beside the morgue door, close up, its lamp green (the door unlocked; the
red-lit reader is a picture over it)."""
from kit import CLOSEUP
from kit.views.spare009 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
