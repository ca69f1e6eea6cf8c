"""A digit dial's drum of gimmick018; the digit it shows is a label."""
from kit import CHROME, PAPER
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick018")


def draw(pic):
    pic.add(parts.drum(pic, PAPER, CHROME))
