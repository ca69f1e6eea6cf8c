"""The toy chest's lock: five letter dials in a brass-bound wooden plate."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, parts.wells_of("gimmick006"), round_wells=False, seed="gimmick006"))
