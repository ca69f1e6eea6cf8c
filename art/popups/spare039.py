"""The seating chart, close up: four rows of four seats, red crosses on some of them."""
from kit import CLOSEUP
from kit.views.spare039 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
