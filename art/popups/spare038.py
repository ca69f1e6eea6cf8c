"""The back of the whiteboard, close up, the black scrawl rubbed off: the red L, A, N, E, S
left in reading order (the scrawl is a picture over it)."""
from kit import CLOSEUP
from kit.views.spare038 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
