"""Pictograms drawn as shapes, for clues and buttons that speak no language: a heart, a tear
(a drop), a star, a moon, a sun; arrows and a dot; the little triangles and heart of a
monitor's readouts.

    pictogram("heart", 100, 100, 60, fill=SIGNAL.base)
"""
from __future__ import annotations

import math

from .palette import INK
from .style import ink
from .svg import El, PathData, circle, group, line, path, polygon

PICTOGRAMS = ("heart", "tear", "star", "moon", "sun", "up", "down", "left", "right", "dot",
           "triangle_up", "triangle_down")


def pictogram(kind: str, cx: float, cy: float, size: float, fill: str = INK,
           outline: float | None = None) -> El:
    """The pictogram `kind` centred on (cx, cy), `size` px across, in `fill`, with an ink
    outline of that width if given."""
    if kind not in PICTOGRAMS:
        raise ValueError(f"a pictogram is one of {PICTOGRAMS}, not {kind!r}")
    s = size / 2
    stroke = ink(outline) if outline else {}
    if kind == "heart":
        d = (PathData().M(cx, cy + s * 0.85)
             .C(cx - s * 1.25, cy - s * 0.05, cx - s * 0.75, cy - s * 0.95, cx, cy - s * 0.45)
             .C(cx + s * 0.75, cy - s * 0.95, cx + s * 1.25, cy - s * 0.05, cx, cy + s * 0.85)
             .Z())
        return path(d, fill=fill, **stroke)
    if kind == "tear":
        d = (PathData().M(cx, cy - s * 0.95)
             .C(cx + s * 0.2, cy - s * 0.5, cx + s * 0.7, cy - s * 0.05, cx + s * 0.7, cy + s * 0.3)
             .C(cx + s * 0.7, cy + s * 0.72, cx + s * 0.38, cy + s * 0.95, cx, cy + s * 0.95)
             .C(cx - s * 0.38, cy + s * 0.95, cx - s * 0.7, cy + s * 0.72, cx - s * 0.7,
                cy + s * 0.3)
             .C(cx - s * 0.7, cy - s * 0.05, cx - s * 0.2, cy - s * 0.5, cx, cy - s * 0.95).Z())
        return path(d, fill=fill, **stroke)
    if kind == "star":
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = s if k % 2 == 0 else s * 0.42
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.98 + s * 0.06))
        return polygon(pts, fill=fill, **stroke)
    if kind == "moon":
        d = (PathData().M(cx + s * 0.35, cy - s * 0.88)
             .A(s * 0.92, s * 0.92, 0, 1, 0, cx + s * 0.35, cy + s * 0.88)
             .A(s * 0.7, s * 0.7, 0, 1, 1, cx + s * 0.35, cy - s * 0.88).Z())
        return path(d, fill=fill, **stroke)
    if kind == "sun":
        out = group(circle(cx, cy, s * 0.48, fill=fill, **stroke))
        for k in range(8):
            a = k * math.pi / 4
            out.add(line(cx + math.cos(a) * s * 0.66, cy + math.sin(a) * s * 0.66,
                         cx + math.cos(a) * s * 0.98, cy + math.sin(a) * s * 0.98, stroke=fill,
                         stroke_width=max(1.5, s * 0.16), stroke_linecap="round"))
        return out
    if kind == "dot":
        return circle(cx, cy, s * 0.32, fill=fill, **stroke)
    if kind in ("triangle_up", "triangle_down"):
        k = -1 if kind == "triangle_up" else 1
        return polygon([(cx - s * 0.8, cy - k * s * 0.6), (cx + s * 0.8, cy - k * s * 0.6),
                        (cx, cy + k * s * 0.7)], fill=fill, **stroke)
    # An arrow, drawn pointing up and turned.
    turn = {"up": 0, "right": 90, "down": 180, "left": 270}[kind]
    pts = [(0, -1), (0.62, -0.2), (0.22, -0.2), (0.22, 0.95), (-0.22, 0.95), (-0.22, -0.2),
           (-0.62, -0.2)]
    a = math.radians(turn)
    return polygon([(cx + (px * math.cos(a) - py * math.sin(a)) * s,
                     cy + (px * math.sin(a) + py * math.cos(a)) * s) for px, py in pts],
                   fill=fill, **stroke)
