"""A wide dialog button; its text is a label over it."""
from kit import MOSS, button, layout

SIZE = layout.WIDE_BUTTON


def draw(pic):
    button(pic, face=MOSS, radius=22)
