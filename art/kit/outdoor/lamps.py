"""A street lamp: post, head and the sodium glow it throws."""
from __future__ import annotations

from ..filters import blur
from ..paint import linear, radial
from ..palette import INK, SODIUM_LIGHT
from ..svg import El, Picture, ellipse, group, path, polygon, rect


def street_lamp(pic: Picture, x: float, ground: float, height: float, arm: float = 60,
                colour: str = SODIUM_LIGHT, lit: bool = True) -> El:
    """A lamp post at x standing on `ground`, its head `arm` px out to the right at the top.
    Lit, it casts a cone and a pool on the ground."""
    top = ground - height
    hx = x + arm
    out = group()
    if lit:
        out.add(polygon([(hx - 14, top + 22), (hx + 14, top + 22), (hx + height * 0.42, ground),
                         (hx - height * 0.42, ground)],
                        fill=linear(pic, 0, top, 0, ground, [(0, colour, 0.32), (1, colour, 0)]),
                        filter=blur(pic, 10)))
        out.add(ellipse(hx, ground, height * 0.45, height * 0.06, fill=radial(
            pic, hx, ground, height * 0.45, [(0, colour, 0.35), (1, colour, 0)],
            ry=height * 0.06)))
        out.add(ellipse(hx, top + 20, 60, 40, fill=colour, opacity=0.45, filter=blur(pic, 16)))
    out.add(rect(x - 5, top, 10, height, fill=INK))
    out.add(rect(x - 11, ground - 40, 22, 40, r=3, fill=INK))
    out.add(path(f"M{x} {top + 8} Q{x} {top - 6} {x + 16} {top - 6} H{hx}", fill="none",
                 stroke=INK, stroke_width=7))
    out.add(path(f"M{hx - 22} {top + 14} L{hx - 14} {top - 8} H{hx + 14} L{hx + 22} {top + 14} Z",
                 fill=INK))
    out.add(rect(hx - 16, top + 12, 32, 9, r=4, fill=colour if lit else "#3a3f44"))
    return out
