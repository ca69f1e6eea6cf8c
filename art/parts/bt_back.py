"""The footer's back button: step back from a close-up, or turn round."""
from kit import arrow, button, layout

SIZE = layout.BACK_BUTTON[2:]


def draw(pic):
    cx, cy = button(pic)
    pic.add(arrow(pic, cx, cy, 62, "down"))
