"""The clock on the freezer wall, opened up: its face with a mark at each of the hands' eight places."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, seed="gimmick002"))
    pic.add(parts.clock_face(pic, *screens.CLOCK_CENTRE, screens.CLOCK_RADIUS))
