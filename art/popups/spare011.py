"""The maintenance hatch close up with its cover off: the dark recess, its pipes, empty."""
from kit import CLOSEUP
from kit.views.spare011 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
