"""The bookcase's shelf close up, the old book back in its gap (the empty gap is a picture over
it until then)."""
from kit import CLOSEUP
from kit.views.spare064 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
