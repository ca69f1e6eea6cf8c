"""The letter ring: a brass ring from a dial lock, capitals struck round its outer band."""
from __future__ import annotations

import math

from ..glyphs import stroke_text, stroke_width_of
from ..palette import BRASS, Tone, mix
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, group, line, path

STAMP = "#4a3816"          # letters struck into brass, dark in the cut


def letter_ring(pic: Picture, cx: float, cy: float, r: float, letters: str,
                metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A brass ring of a dial lock lying tilted toward the eye, `r` px in radius: its top face,
    the hole through it, and round its outer band the capitals struck into it, `letters` across
    the front (the middle one facing the eye), divided by ticks."""
    tilt = 0.55
    ry = r * tilt
    band = r * 0.42
    hole = r * 0.66
    top = cy - band / 2
    out = group()
    outer = (PathData().M(cx - r, top).V(top + band).A(r, ry, 0, 0, 0, cx + r, top + band)
             .V(top).A(r, ry, 0, 0, 1, cx - r, top).Z())
    out.add(form(pic, path(outer), metal, light=light, shadow=max(3, r * 0.1),
                 highlight=max(1.5, r * 0.03), line=weight))
    # The inside of the far wall, seen through the hole, under the top face (an annulus).
    wall = (PathData().M(cx - hole, top).A(hole, hole * tilt, 0, 0, 1, cx + hole, top)
            .V(top + band).A(hole, hole * tilt, 0, 0, 0, cx - hole, top + band).Z())
    out.add(path(wall, fill=metal.shadow, **ink(weight * 0.6)))
    face = PathData()
    for rr, sweep in ((r, 0), (hole, 1)):
        face.M(cx + rr, top).A(rr, rr * tilt, 0, 1, sweep, cx - rr, top) \
            .A(rr, rr * tilt, 0, 1, sweep, cx + rr, top).Z()
    out.add(form(pic, path(face, fill_rule="evenodd", clip_rule="evenodd"), metal, light=light,
                 shadow=max(2, r * 0.05), highlight=max(1.5, r * 0.03), line=weight))
    # The letters round the band, narrowing as the band turns away.
    gh = band * 0.56
    n = len(letters)
    for k, letter in enumerate(letters):
        a = (k - (n - 1) / 2) * 0.5
        squeeze = math.cos(a)
        lx = cx + r * math.sin(a)
        ly = top + band / 2 + ry * math.cos(a) - gh / 2
        glyph = stroke_text(letter, 0, 0, gh, colour=mix(STAMP, metal.base, 0.35 * (1 - squeeze)),
                            weight=max(1.2, gh / 6))
        gw = stroke_width_of(letter, gh)
        out.add(group(glyph, transform=f"translate({lx:.2f} {ly:.2f}) scale({squeeze:.3f} 1) "
                                       f"translate({-gw / 2:.2f} 0)"))
        if k < n - 1:
            ta = a + 0.25
            tx = cx + r * math.sin(ta)
            tb = top + band * 0.18 + ry * math.cos(ta)
            out.add(line(tx, tb, tx, tb + band * 0.64, stroke=metal.shadow,
                         stroke_width=max(1, weight * 0.5)))
    return out
