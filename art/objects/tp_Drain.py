"""The touch-point handle of the floor drain: a faint catch of light on its lifting ring."""
from kit import in_view
from kit.room.drains import drain_ring
from kit.things.tools import handle_glint
from kit.views.bg_game01_01a import DRAIN

AT = (430, 640)
SIZE = (260, 240)


def draw(pic):
    x, y, r = drain_ring(DRAIN)
    pic.add(in_view(AT, handle_glint(pic, x - r, y - r * 0.6, r * 2, r * 1.1)))
