"""The machine's safety interlock: six digit dials on a red-trimmed steel plate."""
from kit import SIGNAL, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, STEEL, SIGNAL, parts.wells_of("gimmick016"), round_wells=False, seed="gimmick016"))
