"""A rusty hex bolt seen end on, on its washer, and the threaded hole it leaves once it is out."""
from __future__ import annotations

import math

from ..noise import blob, rng
from ..palette import CHROME, INK, RUST, STEEL, Tone, mix
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, path, polygon


def bolt(pic: Picture, cx: float, cy: float, r: float, metal: Tone = STEEL, rust: float = 0.6,
         seed: int | str = 1, light=TOP_LEFT, weight: float = LINE) -> El:
    """The bolt's head on (cx, cy): a washer of radius r, the hex head on it, a slot across it
    for a screwdriver, rust crusting its edges."""
    rnd = rng(seed)
    out = group(form(pic, circle(cx, cy, r), CHROME, light=light, shadow=max(2, r * 0.12),
                     highlight=1.5, line=weight))
    hexagon = [(cx + math.cos(math.radians(30 + 60 * k)) * r * 0.72,
                cy + math.sin(math.radians(30 + 60 * k)) * r * 0.72) for k in range(6)]
    out.add(form(pic, polygon(hexagon), metal, light=light, shadow=max(2, r * 0.14),
                 highlight=max(1, r * 0.05), line=weight))
    out.add(path(f"M{cx - r * 0.42} {cy - r * 0.06} L{cx + r * 0.42} {cy + r * 0.06}",
                 stroke=INK, stroke_width=max(2, r * 0.13), stroke_linecap="round"))
    for _ in range(round(3 + rust * 6)):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * rnd.uniform(0.5, 0.95)
        out.add(path(blob(rnd, cx + math.cos(a) * d, cy + math.sin(a) * d, r * 0.1, r * 0.07),
                     fill=RUST.base if rnd.random() < 0.6 else RUST.shadow, opacity=0.85))
    return out


def bolt_hole(cx: float, cy: float, r: float, weight: float = LINE) -> El:
    """The hole a bolt of washer radius r leaves: a ring of bare metal where the washer sat,
    the dark threaded hole in it."""
    return group(circle(cx, cy, r * 0.8, fill=mix(CHROME.shadow, RUST.shadow, 0.35),
                        opacity=0.85),
                 circle(cx, cy, r * 0.36, fill=INK, **ink(weight * 0.6)),
                 circle(cx, cy, r * 0.26, fill="none", stroke=CHROME.shadow,
                        stroke_width=max(1, r * 0.05), opacity=0.7))
