"""The pedestal in its opened glass case, close up, its cradle empty (the heart lying there is
a picture over it)."""
from kit import CLOSEUP
from kit.views.spare053 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
