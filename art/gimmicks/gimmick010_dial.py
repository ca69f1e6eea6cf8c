"""A digit dial's drum of gimmick010; the digit it shows is a label."""
from kit import PAPER, STEEL
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick010")


def draw(pic):
    pic.add(parts.drum(pic, PAPER, STEEL))
