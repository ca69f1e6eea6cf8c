"""A coin: a worn disc with a raised rim and a faint relief, lying flat (squashed by the
view's angle) or face on."""
from __future__ import annotations

import math

from ..palette import BRASS, INK, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, path


def coin(pic: Picture, cx: float, cy: float, r: float, squash: float = 1.0,
         metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """A coin of radius r centred on (cx, cy); `squash` below 1 lays it flat, seen from above
    at an angle (its edge shows beneath)."""
    ry = r * squash
    out = group()
    if squash < 1:
        out.add(ellipse(cx, cy + r * 0.12, r, ry, fill=metal.shadow, **ink(weight)))
    out.add(form(pic, ellipse(cx, cy, r, ry), metal, light=light, shadow=max(1.5, r * 0.12),
                 highlight=max(1, r * 0.06), line=weight))
    out.add(ellipse(cx, cy, r * 0.8, ry * 0.8, fill="none", stroke=metal.shadow,
                    stroke_width=max(1, r * 0.06)))
    # The worn relief: a profile's curve and a wreath's dots, too rubbed to tell.
    out.add(path(f"M{cx - r * 0.2} {cy - ry * 0.45} q{r * 0.35} {ry * 0.1} {r * 0.22} "
                 f"{ry * 0.45} q{-r * 0.05} {ry * 0.3} {-r * 0.25} {ry * 0.4}", fill="none",
                 stroke=metal.shadow, stroke_width=max(1, r * 0.07), stroke_linecap="round"))
    for k in range(7):
        a = 3.3 + k * 0.45
        out.add(circle(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * ry * 0.62,
                       max(0.8, r * 0.04), fill=metal.shadow))
    out.add(ellipse(cx - r * 0.35, cy - ry * 0.4, r * 0.22, ry * 0.12, fill="#ffffff",
                    opacity=0.35))
    return out
