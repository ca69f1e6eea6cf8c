"""The restroom door close up, opened: the doorway on the dark restroom."""
from kit import CLOSEUP
from kit.views.spare010 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
