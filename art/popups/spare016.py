"""The bead string of room 202 close up: seventeen beads white and black, the tag numbering
them 1 to 17 (the clue of the nurse-call board)."""
from kit import CLOSEUP
from kit.views.spare016 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
