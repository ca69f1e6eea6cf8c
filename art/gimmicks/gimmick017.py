"""The lectern drawer's lock: five letter dials in dark wood."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, parts.wells_of("gimmick017"), round_wells=False, seed="gimmick017"))
