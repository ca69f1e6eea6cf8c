"""The main entrance's push bars close up with the chain gone."""
from kit import CLOSEUP
from kit.views.spare067 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
