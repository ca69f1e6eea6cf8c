"""A heavy chain of steel links along any path, and the big brass padlock that holds it."""
from __future__ import annotations

import math

from ..palette import BRASS, INK, STEEL, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, Point, ellipse, group, path, rect, rotate


def chain(pic: Picture, points: list[Point], link: float, metal: Tone = STEEL,
          light=TOP_LEFT, weight: float = LINE) -> El:
    """Links `link` px long following the polyline `points`, every other one seen edge-on."""
    out = group()
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay)
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        count = max(1, round(length / (link * 0.72)))
        for k in range(count):
            t = (k + 0.5) / count
            cx, cy = ax + (bx - ax) * t, ay + (by - ay) * t
            turn = rotate(angle, cx, cy)
            if k % 2 == 0:
                ring = path(f"M{cx - link / 2} {cy} a{link / 2} {link * 0.3} 0 1 0 {link} 0 "
                            f"a{link / 2} {link * 0.3} 0 1 0 {-link} 0 Z M{cx - link * 0.28} {cy} "
                            f"a{link * 0.28} {link * 0.12} 0 1 1 {link * 0.56} 0 "
                            f"a{link * 0.28} {link * 0.12} 0 1 1 {-link * 0.56} 0 Z",
                            fill_rule="evenodd")
                out.add(group(form(pic, ring, metal, light=light, shadow=max(1, link * 0.08),
                                   highlight=max(0.8, link * 0.04), line=weight),
                              transform=turn))
            else:
                out.add(group(form(pic, rect(cx - link / 2, cy - link * 0.1, link, link * 0.2,
                                             r=link * 0.1), metal, light=light,
                                   shadow=max(1, link * 0.05), highlight=0.8, line=weight),
                              transform=turn))
    return out


def padlock(pic: Picture, cx: float, cy: float, size: float, metal: Tone = BRASS,
            shackle: Tone = STEEL, light=TOP_LEFT, weight: float = LINE) -> El:
    """A padlock whose body is centred on (cx, cy), `size` wide: the steel shackle over a brass
    body with its keyhole."""
    s = size
    out = group()
    bar = s * 0.14
    arc = (f"M{cx - s * 0.32} {cy - s * 0.2} V{cy - s * 0.5} a{s * 0.32} {s * 0.34} 0 0 1 "
           f"{s * 0.64} 0 V{cy - s * 0.2}")
    out.add(path(arc, fill="none", stroke=INK, stroke_width=bar + weight * 2,
                 stroke_linecap="round"))
    out.add(path(arc, fill="none", stroke=shackle.base, stroke_width=bar,
                 stroke_linecap="round"))
    out.add(path(arc, fill="none", stroke=shackle.light, stroke_width=bar * 0.3,
                 stroke_linecap="round", transform=f"translate({-bar * 0.2} {-bar * 0.2})"))
    body = rect(cx - s / 2, cy - s * 0.28, s, s * 0.78, r=s * 0.1)
    out.add(form(pic, body, metal, light=light, shadow=max(2, s * 0.08), highlight=max(1, s * 0.03),
                 line=weight))
    out.add(rect(cx - s * 0.42, cy - s * 0.2, s * 0.84, s * 0.05, fill=metal.light, opacity=0.6))
    kx, ky = cx, cy + s * 0.12
    out.add(ellipse(kx, ky - s * 0.04, s * 0.06, s * 0.06, fill=INK))
    out.add(path(f"M{kx - s * 0.035} {ky - s * 0.02} L{kx - s * 0.05} {ky + s * 0.14} "
                 f"H{kx + s * 0.05} L{kx + s * 0.035} {ky - s * 0.02} Z", fill=INK))
    out.add(ellipse(kx, ky + s * 0.02, s * 0.13, s * 0.2, fill="none", stroke=metal.shadow,
                    stroke_width=max(1, weight * 0.6)))
    return out

