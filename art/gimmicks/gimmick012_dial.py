"""A digit dial's drum of gimmick012; the digit it shows is a label."""
from kit import CHROME, PAPER
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick012")


def draw(pic):
    pic.add(parts.drum(pic, PAPER, CHROME))
