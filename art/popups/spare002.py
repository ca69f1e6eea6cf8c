"""The toe tag, close up: four little clock dials with one coloured hand each, the clue of the
four-handed clock."""
from kit import CLOSEUP
from kit.views.spare002 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
