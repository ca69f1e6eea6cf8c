"""The display case lock: four shape dials in a wooden plate."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, parts.wells_of("gimmick009"), round_wells=False, seed="gimmick009"))
