"""A digit dial's drum of gimmick016; the digit it shows is a label."""
from kit import PAPER, SIGNAL
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick016")


def draw(pic):
    pic.add(parts.drum(pic, PAPER, SIGNAL))
