"""A dial of the specimen cabinet showing a dot."""
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick015")


def draw(pic):
    pic.add(parts.shape_dial(pic, "c"))
