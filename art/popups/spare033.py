"""The small bed's name plate close up: E L E I N (the clue of the toy chest)."""
from kit import CLOSEUP
from kit.views.spare033 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
