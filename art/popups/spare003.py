"""The elevator's maintenance log, close up: its test run noted as six dice, the clue of the
elevator's buttons."""
from kit import CLOSEUP
from kit.views.spare003 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
