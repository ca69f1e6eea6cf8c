"""The popups' close button: a red disc with a cross."""
from kit import SIGNAL, button, cross, layout

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic, face=SIGNAL, radius=None)
    pic.add(cross(pic, cx, cy, 42))
