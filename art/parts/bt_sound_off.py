"""The sound button while sound is off."""
from kit import button, layout, speaker

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    pic.add(speaker(pic, cx - 4, cy, 56, on=False))
