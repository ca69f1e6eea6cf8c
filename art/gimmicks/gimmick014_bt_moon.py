"""A button of the power panel marked with a moon."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick014")


def draw(pic):
    pic.add(parts.symbol_button(pic, "moon"))
