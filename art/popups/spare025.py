"""The six book piles of room 203 close up: 3, 1, 5, none, 4 and 2 books (the clue of the column
safe)."""
from kit import CLOSEUP
from kit.views.spare025 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
