"""A string of beads, white and black, strung straight from a clasp to a tassel."""
from __future__ import annotations

import math

from ..palette import BRASS, INK, Tone, tone
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, path

PEARL = tone("#d9d6cb")
JET = tone("#262a31", shadow=0.3, light=0.35)
TASSEL = tone("#a45a5e")


def bead_centres(x: float, y: float, pitch: float, count: int,
                 angle: float = 90) -> list[tuple[float, float]]:
    """Where the beads of bead_string(x, y, pitch, pattern, angle) lie, the first nearest
    the clasp."""
    a = math.radians(angle)
    return [(x + math.cos(a) * pitch * (k + 1.2), y + math.sin(a) * pitch * (k + 1.2))
            for k in range(count)]


def bead_string(pic: Picture, x: float, y: float, pitch: float, pattern: tuple[bool, ...],
                angle: float = 90, light=(-1.0, -1.0), cord: str = "#3a2f2a",
                weight: float = LINE_FINE) -> El:
    """The string from its clasp at (x, y) along `angle` (degrees, 90 hangs down), a bead
    every `pitch` px, black where `pattern` is True, white where it is False, and a tassel
    after the last."""
    centres = bead_centres(x, y, pitch, len(pattern), angle)
    a = math.radians(angle)
    reach = pitch * (len(pattern) + 1.6)
    end = (x + math.cos(a) * reach, y + math.sin(a) * reach)
    out = group(line(x, y, end[0], end[1], stroke=cord, stroke_width=max(1.2, pitch * 0.08)))
    r = pitch * 0.42
    out.add(form(pic, circle(x, y, r * 0.55), BRASS, light=light, shadow=max(1, r * 0.15),
                 highlight=1, line=weight))
    for black, (cx, cy) in zip(pattern, centres):
        out.add(form(pic, circle(cx, cy, r), JET if black else PEARL, light=light,
                     shadow=max(1.5, r * 0.3), highlight=max(1, r * 0.15), line=weight))
        out.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.2, fill="#ffffff",
                       opacity=0.5 if black else 0.7))
    # The tassel: a knot and a fan of threads hanging on.
    kx, ky = end
    length = pitch * 1.8
    nx, ny = math.cos(a), math.sin(a)
    px, py = -ny, nx
    fan = (f"M{kx + px * r * 0.4} {ky + py * r * 0.4} L{kx + nx * length + px * r * 1.1} "
           f"{ky + ny * length + py * r * 1.1} L{kx + nx * length - px * r * 1.1} "
           f"{ky + ny * length - py * r * 1.1} L{kx - px * r * 0.4} {ky - py * r * 0.4} Z")
    out.add(form(pic, path(fan), TASSEL, light=light, shadow=max(1, r * 0.3), highlight=1,
                 line=weight))
    for k in range(-2, 3):
        spread = r * 0.4 * k
        out.add(line(kx, ky, kx + nx * length + px * spread, ky + ny * length + py * spread,
                     stroke=TASSEL.shadow, stroke_width=1, opacity=0.8))
    out.add(circle(kx, ky, r * 0.5, fill=TASSEL.base, **ink(weight)))
    return out
