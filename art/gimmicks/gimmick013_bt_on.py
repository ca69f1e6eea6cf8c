"""A lamp button of the tool chest, lit."""
from kit import TUBE_LIGHT
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick013")


def draw(pic):
    pic.add(parts.lamp_button(pic, lit=True, light=TUBE_LIGHT))
