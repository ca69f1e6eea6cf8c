"""The footer's right button: turn to the view on the right."""
from kit import arrow, button, layout

SIZE = layout.RIGHT_BUTTON[2:]


def draw(pic):
    cx, cy = button(pic)
    pic.add(arrow(pic, cx, cy, 62, "right"))
