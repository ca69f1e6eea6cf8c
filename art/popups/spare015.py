"""The shutter control panel close up, its three keys turned to open and their lamps green
(each keyhole, empty and red, is a picture over it until its key turns)."""
from kit import CLOSEUP
from kit.views.spare015 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
