"""The hanging arm, close up: its hand open and empty (what is left once the card is taken;
the fist and the card are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare001 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
