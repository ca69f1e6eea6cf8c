"""The side of the bookcase close up, its cover open on the recess and the lever pulled down
(the shut cover and the lever up are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare065 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
