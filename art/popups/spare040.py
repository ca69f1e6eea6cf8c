"""The door of room 301, close up, standing open (the shut door is a picture over it), its
dial lock and the note on the wall beside it."""
from kit import CLOSEUP
from kit.views.spare040 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
