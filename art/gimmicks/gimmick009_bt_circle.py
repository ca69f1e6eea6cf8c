"""A dial of the display case showing a carved circle."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick009")


def draw(pic):
    pic.add(parts.shape_dial(pic, "circle"))
