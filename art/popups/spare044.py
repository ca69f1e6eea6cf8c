"""The cartons stacked against the wall, close up, the breaker box of the right circuit free
(the narrow column in front of it is a picture pushed aside over it)."""
from kit import CLOSEUP
from kit.views.spare044 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
