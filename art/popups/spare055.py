"""The barcode label on the bookcase, close up, in lamplight (its ultraviolet code is a
picture over it, lit by the penlight)."""
from kit import CLOSEUP
from kit.views.spare055 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
