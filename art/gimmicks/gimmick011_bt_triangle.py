"""A dial of the wall safe showing a triangle."""
from kit import CHROME
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick011")


def draw(pic):
    pic.add(parts.shape_dial(pic, "triangle", face=CHROME))
