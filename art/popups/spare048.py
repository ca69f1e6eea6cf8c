"""The desk drawer, close up, the family photo lying in it face up (its front and its back are
pictures over it, one at a time)."""
from kit import CLOSEUP
from kit.views.spare048 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
