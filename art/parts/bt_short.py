"""A short dialog button (yes / no side by side); its text is a label over it."""
from kit import MOSS, button, layout

SIZE = layout.SHORT_BUTTON


def draw(pic):
    button(pic, face=MOSS, radius=22)
