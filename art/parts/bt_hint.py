"""The header's hint button: a lit bulb."""
from kit import bulb, button, layout

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    pic.add(bulb(pic, cx, cy + 2, 62))
