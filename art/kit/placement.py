"""Object pictures sit exactly on their view's background. Draw them in the background's own
coordinates and say where their rectangle lies:

    AT = (280, 520)                      # top-left of the object on bg_game01_01
    SIZE = (220, 180)
    def draw(pic):
        pic.add(in_view(AT, cabinet(pic, 280, 520, 220, 180)))

The event node then stands at node_position(AT, SIZE), the centre of that rectangle.
"""
from __future__ import annotations

from .sizes import VIEW
from .svg import El, group, translate


def in_view(at: tuple[float, float], *elements: El) -> El:
    """Elements drawn in view coordinates, moved into a picture whose top-left is `at`."""
    return group(*elements, transform=translate(-at[0], -at[1]))


def node_position(at: tuple[float, float], size: tuple[float, float],
                  view: tuple[float, float] = VIEW) -> tuple[float, float]:
    """The local position (world units, y up) of the event node whose picture covers the
    rectangle `at` + `size` of a view centred on its node, 100 design pixels a unit."""
    cx, cy = at[0] + size[0] / 2, at[1] + size[1] / 2
    return round((cx - view[0] / 2) / 100, 4), round((view[1] / 2 - cy) / 100, 4)
