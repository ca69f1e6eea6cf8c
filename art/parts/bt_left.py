"""The footer's left button: turn to the view on the left."""
from kit import arrow, button, layout

SIZE = layout.LEFT_BUTTON[2:]


def draw(pic):
    cx, cy = button(pic)
    pic.add(arrow(pic, cx, cy, 62, "left"))
