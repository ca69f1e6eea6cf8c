"""An elevator on a side wall in perspective: its frame, its two sliding doors, a dead floor
indicator over them and the call buttons beside."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, SIGNAL, STEEL, Tone
from ..perspective import SideWall
from ..style import LINE_FINE, ink
from ..svg import El, Picture, circle, group, line, polygon


def elevator_doors(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float,
                   gap: float = 0.0, doors: Tone = STEEL, frame: Tone = CHROME) -> El:
    """Doors from u0 to u1 along the wall, from the floor up to v1; `gap` (a share of their
    width) slides them apart on the dark car. The frame round them, the indicator panel over
    them."""
    out = group()
    border = (u1 - u0) * 0.07
    outer = wall.quad(u0 - border, 0, u1 + border, v1 + 0.05)
    out.add(polygon(outer, fill=frame.base, **ink()))
    out.add(polygon(wall.quad(u0, 0, u1, v1), fill=INK))
    mid = (u0 + u1) / 2
    half_gap = (u1 - u0) * gap / 2
    for a, b in ((u0, mid - half_gap), (mid + half_gap, u1)):
        quad = wall.quad(a, 0, b, v1)
        out.add(polygon(quad, fill=linear(pic, quad[0][0], 0, quad[3][0], 0,
                                          [(0, doors.light), (0.5, doors.base),
                                           (1, doors.shadow)]), **ink(LINE_FINE)))
        # Brushed lines up the leaf, and a kick strip at its foot.
        for k in (0.25, 0.5, 0.75):
            p, q = wall.point(a + (b - a) * k, 0.04), wall.point(a + (b - a) * k, v1 - 0.04)
            out.add(line(p[0], p[1], q[0], q[1], stroke=doors.shadow, stroke_width=1,
                         opacity=0.5))
        out.add(polygon(wall.quad(a, 0, b, 0.06), fill=frame.shadow, **ink(LINE_FINE)))
    # The floor indicator: a dark strip with its two arrow lamps, dead.
    panel = wall.quad(u0 + (u1 - u0) * 0.25, v1 + 0.08, u1 - (u1 - u0) * 0.25, v1 + 0.16)
    out.add(polygon(panel, fill=INK, stroke=frame.shadow, stroke_width=LINE_FINE))
    for k in (0.38, 0.62):
        p = wall.point(u0 + (u1 - u0) * k, v1 + 0.12)
        out.add(circle(p[0], p[1], 3, fill=SIGNAL.shadow, opacity=0.8))
    return out


def call_buttons(pic: Picture, wall: SideWall, u: float, v: float, size: float = 0.08,
                 plate: Tone = CHROME) -> El:
    """The call plate at (u, v) on the wall, `size` (a share of the wall's height) tall: the
    up and down buttons, unlit."""
    quad = wall.quad(u, v, u + size * 0.35, v + size)
    out = group(polygon(quad, fill=plate.base, **ink(LINE_FINE)))
    for k in (0.33, 0.67):
        p = wall.point(u + size * 0.175, v + size * k)
        out.add(circle(p[0], p[1], max(2.5, abs(quad[3][0] - quad[0][0]) * 0.28),
                       fill=plate.shadow, **ink(LINE_FINE * 0.7)))
    return out


