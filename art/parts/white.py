"""A white pixel block for tinted fills: the dimmer behind popups, the fade image."""
from kit import rect

SIZE = (8, 8)


def draw(pic):
    pic.add(rect(0, 0, 8, 8, fill="#ffffff"))
