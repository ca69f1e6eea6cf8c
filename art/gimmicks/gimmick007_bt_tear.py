"""A button of the power panel marked with a tear."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick007")


def draw(pic):
    pic.add(parts.symbol_button(pic, "tear"))
