"""Symbols drawn as shapes, the same in every language: the shapes and marks the puzzles ask for
(on dials, carved in wood, cut in marble, stuck on a calendar), centred on a point, `r` the
radius of the circle they fit in."""
from __future__ import annotations

import math

from ..palette import INK
from ..pictograms import pictogram
from ..svg import El, circle, path, polygon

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
    if name in ("star", "sun", "moon", "heart", "drop"):
        # The same shapes as the pictograms, hollow unless filled.
        return pictogram("tear" if name == "drop" else name, cx, cy, r * 2, fill=fill or "none",
                         outline=weight, outline_colour=colour)
    raise ValueError(f"symbol draws {', '.join(SHAPES)}, not {name!r}")
