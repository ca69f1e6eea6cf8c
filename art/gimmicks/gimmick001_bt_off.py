"""A call button, dark."""
from kit import SODIUM
from kit.puzzles import parts, screens

SIZE = screens.part_size("gimmick001")


def draw(pic):
    pic.add(parts.lamp_button(pic, lit=False, light=SODIUM.light))
