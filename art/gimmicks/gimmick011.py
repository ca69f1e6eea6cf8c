"""The wall safe's door: eight symbol dials in two rows of four."""
from kit import CHROME, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, STEEL, CHROME, parts.wells_of("gimmick011"), round_wells=False, seed="gimmick011"))
