"""A letter dial's drum of gimmick017; the letter it shows is a label."""
from kit import BRASS, PAPER
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick017")


def draw(pic):
    pic.add(parts.drum(pic, PAPER, BRASS))
