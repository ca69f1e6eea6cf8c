"""The power-up card close up, lying in the cart's drawer: six symbols in their order (the
clue of the left breaker)."""
from kit import CLOSEUP
from kit.views.spare021 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
