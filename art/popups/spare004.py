"""The washbasin close up, its tap shut: the clouded mirror, the tap, the cracked basin."""
from kit import CLOSEUP
from kit.views.spare004 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
