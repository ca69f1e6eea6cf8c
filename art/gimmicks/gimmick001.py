"""The call board of room 202: seventeen call buttons in rows of six, six and five."""
from kit import CHROME, ENAMEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, ENAMEL, CHROME, parts.wells_of("gimmick001"), round_wells=True, seed="gimmick001"))
