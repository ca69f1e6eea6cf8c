"""The elevator button marked with 1 pip."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick008")


def draw(pic):
    pic.add(parts.pip_button(pic, 1))
