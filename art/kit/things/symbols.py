"""Symbols drawn as shapes, the same in every language: the shapes and marks the puzzles ask for
(on dials, carved in wood, cut in marble, stuck on a calendar), centred on a point, `r` the
radius of the circle they fit in."""
from __future__ import annotations

import math

from ..palette import INK
from ..svg import El, PathData, circle, group, path, polygon

SHAPES = ("circle", "triangle", "square", "pentagon", "hexagon", "cross", "star", "sun", "moon",
          "heart", "drop")


def _regular(cx: float, cy: float, r: float, sides: int, turn: float = 0.0):
    return [(cx + r * math.sin(2 * math.pi * k / sides + turn),
             cy - r * math.cos(2 * math.pi * k / sides + turn)) for k in range(sides)]


def symbol(name: str, cx: float, cy: float, r: float, colour: str = INK, weight: float = 3,
           fill: str | None = None) -> El:
    """The symbol `name` (one of SHAPES) in the circle of radius r round (cx, cy): outlined in
    `colour` at `weight`, filled with `fill` if given (the sun, the moon and the star read best
    filled)."""
    stroke = dict(stroke=colour, stroke_width=weight, stroke_linejoin="round",
                  stroke_linecap="round", fill=fill or "none")
    if name == "circle":
        return circle(cx, cy, r * 0.82, **stroke)
    if name in ("triangle", "square", "pentagon", "hexagon"):
        sides = {"triangle": 3, "square": 4, "pentagon": 5, "hexagon": 6}[name]
        turn = math.pi / 4 if sides == 4 else (math.pi / 6 if sides == 6 else 0)
        size = r * (0.78 if sides == 4 else 0.9)
        # A triangle sits a little low, so its weight is where the eye expects the middle.
        dy = r * 0.14 if sides == 3 else 0
        return polygon(_regular(cx, cy + dy, size * (1.28 if sides == 4 else 1), sides, turn),
                       **stroke)
    if name == "cross":
        a = r * 0.66
        return path(f"M{cx - a} {cy - a} L{cx + a} {cy + a} M{cx + a} {cy - a} L{cx - a} {cy + a}",
                    **stroke)
    if name == "star":
        points = []
        for k in range(10):
            radius = r * (0.95 if k % 2 == 0 else 0.4)
            a = math.pi * k / 5
            points.append((cx + radius * math.sin(a), cy - radius * math.cos(a)))
        return polygon(points, **stroke)
    if name == "sun":
        out = group(circle(cx, cy, r * 0.45, **stroke))
        for k in range(8):
            a = math.pi * k / 4
            out.add(path(f"M{cx + r * 0.62 * math.sin(a)} {cy - r * 0.62 * math.cos(a)} "
                         f"L{cx + r * 0.95 * math.sin(a)} {cy - r * 0.95 * math.cos(a)}",
                         stroke=colour, stroke_width=weight, stroke_linecap="round"))
        return out
    if name == "moon":
        d = (PathData().M(cx + r * 0.25, cy - r * 0.86)
             .A(r * 0.9, r * 0.9, 0, 1, 0, cx + r * 0.25, cy + r * 0.86)
             .A(r * 0.68, r * 0.68, 0, 1, 1, cx + r * 0.25, cy - r * 0.86).Z())
        return path(d, **stroke)
    if name == "heart":
        d = (f"M{cx} {cy + r * 0.8} C{cx - r * 1.3} {cy - r * 0.1} {cx - r * 0.6} {cy - r} {cx} "
             f"{cy - r * 0.4} C{cx + r * 0.6} {cy - r} {cx + r * 1.3} {cy - r * 0.1} {cx} {cy + r * 0.8} Z")
        return path(d, **stroke)
    if name == "drop":
        d = (f"M{cx} {cy - r * 0.95} C{cx + r * 0.2} {cy - r * 0.5} {cx + r * 0.7} {cy - r * 0.05} "
             f"{cx + r * 0.7} {cy + r * 0.3} A{r * 0.7} {r * 0.7} 0 1 1 {cx - r * 0.7} {cy + r * 0.3} "
             f"C{cx - r * 0.7} {cy - r * 0.05} {cx - r * 0.2} {cy - r * 0.5} {cx} {cy - r * 0.95} Z")
        return path(d, **stroke)
    raise ValueError(f"symbol draws {', '.join(SHAPES)}, not {name!r}")
