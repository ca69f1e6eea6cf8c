"""A six-digit dial lock behind the keypad's cover."""
from kit import BRASS, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, BRASS, STEEL, parts.wells_of("gimmick010"), round_wells=False, seed="gimmick010"))
