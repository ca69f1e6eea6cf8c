"""The detail view's back button: back to the list."""
from kit import arrow, button, layout

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    pic.add(arrow(pic, cx, cy, 50, "left"))
