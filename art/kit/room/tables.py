"""Tables square to the view, seen in one-point perspective: a mortuary slab, a desk, a trolley.
The near edge of the top is flat; its sides run to the vanishing point."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, STEEL, Tone
from ..perspective import Perspective
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, group, line, polygon, rect


def table_top(persp: Perspective, x: float, y: float, w: float, depth: float) -> list[Point]:
    """The top face of a table whose near edge runs from (x, y) to (x + w, y) and whose far
    edge lies `depth` times as far off: far-left, far-right, near-right, near-left."""
    near_left, near_right = (x, y), (x + w, y)
    return [persp.deeper(near_left, depth), persp.deeper(near_right, depth), near_right, near_left]


def table(pic: Picture, persp: Perspective, x: float, y: float, w: float, depth: float,
          thickness: float = 18, legs: float = 200, top: Tone = STEEL, frame: Tone = CHROME,
          rim: float = 0, leg_inset: float = 14, light=TOP_LEFT) -> El:
    """A table: its top face (see table_top), a front edge `thickness` px deep, four legs
    reaching `legs` px below the near edge (the far ones shortened by the perspective; they may
    leave the frame). `rim` raises a lip of that many px round the top, as a slab's is."""
    faces = table_top(persp, x, y, w, depth)
    far_left, far_right, near_right, near_left = faces
    out = group()
    leg_w = max(8, w * 0.025)
    bottom = y + thickness
    # Far legs first, hidden partly behind the front.
    for near_x in (x + leg_inset, x + w - leg_inset - leg_w):
        far_top = persp.deeper((near_x, bottom), depth)
        far_foot = persp.deeper((near_x, bottom + legs), depth)
        out.add(rect(far_top[0], far_top[1], leg_w / depth, far_foot[1] - far_top[1],
                     fill=frame.shadow, **ink(LINE_FINE)))
    for near_x in (x + leg_inset, x + w - leg_inset - leg_w):
        out.add(form(pic, rect(near_x, bottom - 2, leg_w, legs + 2), frame, light=light,
                     shadow=leg_w * 0.35, highlight=1.5, line=LINE_FINE))
    vx = persp.vanish[0]
    if x > vx:        # the left side shows
        out.add(polygon([far_left, near_left, (x, bottom), persp.deeper((x, bottom), depth)],
                        fill=top.shadow, **ink()))
    if x + w < vx:    # the right side shows
        out.add(polygon([far_right, near_right, (x + w, bottom),
                         persp.deeper((x + w, bottom), depth)], fill=top.shadow, **ink()))
    out.add(polygon(faces, fill=linear(pic, 0, far_left[1], 0, y,
                                       [(0, top.shadow), (0.6, top.base), (1, top.light)]),
                    **ink()))
    if rim:
        inner = table_top(persp, x + rim * 2, y - rim * 0.6, w - rim * 4, depth * 0.985)
        out.add(polygon(inner, fill=top.base, stroke=top.shadow, stroke_width=rim * 0.8,
                        stroke_linejoin="round"))
        out.add(polygon(inner, fill="none", **ink(LINE_FINE)))
    out.add(form(pic, rect(x, y, w, thickness), top, light=light, shadow=thickness * 0.3,
                 highlight=2))
    out.add(line(x + 4, y + 2.5, x + w - 4, y + 2.5, stroke=top.light, stroke_width=1.5,
                 opacity=0.7))
    return out


def under_table(pic: Picture, x: float, y: float, w: float, h: float) -> El:
    """The dark beneath a table's top between its legs: deepest right under the top."""
    return rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h,
                                        [(0, INK, 0.92), (0.5, INK, 0.7), (1, INK, 0.45)]))


