"""The letter ring: a brass ring from a dial lock, capitals stamped round its face."""
from __future__ import annotations

import math

from ..glyphs import stroke_text
from ..palette import BRASS, INK, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, ellipse, group, path, rotate

LETTERS = "ABCDEFGHIJ"


def letter_ring(pic: Picture, cx: float, cy: float, r: float, tilt: float = 0.45,
                metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """The ring lying on its side round (cx, cy), radius r, squashed by `tilt` (1: seen
    straight on): its broad band with the capitals along the near half, the hole dark."""
    ry = r * tilt
    band = r * 0.32
    outer = ellipse(cx, cy, r, ry)
    out = group(form(pic, outer, metal, light=light, shadow=max(2, r * 0.12),
                     highlight=max(1, r * 0.04), line=weight))
    out.add(ellipse(cx, cy - ry * 0.1, r - band, ry - band * tilt, fill=INK, opacity=0.85,
                    stroke=metal.shadow, stroke_width=max(1, weight * 0.8)))
    out.add(path(f"M{cx - r} {cy} A{r} {ry} 0 0 0 {cx + r} {cy} v{band * 0.45} "
                 f"A{r} {ry} 0 0 1 {cx - r} {cy + band * 0.45} Z", fill=metal.shadow,
                 stroke=INK, stroke_width=weight))
    size = band * tilt * 1.5
    for k, letter in enumerate(LETTERS[:7]):
        a = math.radians(200 - k * 33)
        lx = cx + math.cos(a) * (r - band / 2)
        ly = cy - math.sin(a) * (ry - band * tilt / 2)
        squash = abs(math.sin(a)) * 0.6 + 0.4
        out.add(group(stroke_text(letter, lx, ly - size / 2, size, colour=metal.shadow,
                                  weight=max(1, size * 0.16), anchor="middle"),
                      transform=f"{rotate(-(math.degrees(a) - 90) * 0.5, lx, ly)}"
                                f" translate({lx * (1 - squash)} 0) scale({squash} 1)"))
    return out
