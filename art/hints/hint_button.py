"""A hint or answer button of a list row; its word is a label over it."""
from kit import MOSS, button

SIZE = (110, 88)


def draw(pic):
    button(pic, face=MOSS, radius=14)
