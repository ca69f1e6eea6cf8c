"""Strip 1 of the five of the family photo (left to right)."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick019")


def draw(pic):
    pic.add(parts.photo_strip(pic, 1))
