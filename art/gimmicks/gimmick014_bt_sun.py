"""A button of the power panel marked with a sun."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick014")


def draw(pic):
    pic.add(parts.symbol_button(pic, "sun"))
