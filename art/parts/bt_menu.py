"""The header's menu button."""
from kit import button, layout, menu_bars

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    pic.add(menu_bars(pic, cx, cy, 44))
