"""The instrument cabinet's four-digit dial lock."""
from kit import CHROME, ENAMEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, ENAMEL, CHROME, parts.wells_of("gimmick018"), round_wells=False, seed="gimmick018"))
