"""A key of the cupboard's keypad; its digit is a label."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick003")


def draw(pic):
    pic.add(parts.key_cap(pic))
