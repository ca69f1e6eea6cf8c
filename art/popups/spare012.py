"""The vent grille close up with the grille off: the dark duct, empty."""
from kit import CLOSEUP
from kit.views.spare012 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
