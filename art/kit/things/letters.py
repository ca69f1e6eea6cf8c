"""Elein's letter: a child's envelope with a crayon heart on it, and the sheet inside it
unfolded, a big crayon heart drawn on its lower half (the words are a label over its upper
half, never drawn)."""
from __future__ import annotations

import math

from ..noise import rng
from ..palette import PAPER, Tone, mix, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, group, line, path, polygon, rect, rotate

CRAYON_RED = "#b8433a"
CRAYON_PINK = "#c77d86"
ENVELOPE = tone(mix(PAPER.base, "#d7c3c0", 0.35))


def crayon_heart(cx: float, cy: float, size: float, colour: str = CRAYON_RED,
                 seed: int | str = 1) -> El:
    """A heart a child drew in crayon, centred on (cx, cy), `size` across: a wobbly outline
    gone over twice and scribbled in."""
    r = rng(seed)
    s = size / 2
    out = group(fill="none", stroke=colour, stroke_linecap="round", stroke_linejoin="round")
    for k in range(2):
        j = [r.uniform(-0.05, 0.05) * s for _ in range(6)]
        d = (PathData().M(cx, cy + s * 0.85 + j[0])
             .C(cx - s * 0.35, cy + s * 0.5, cx - s * 1.05 + j[1], cy + s * 0.05,
                cx - s * 0.95, cy - s * 0.4)
             .C(cx - s * 0.85 + j[2], cy - s * 0.95, cx - s * 0.15, cy - s * 0.9,
                cx + j[3], cy - s * 0.45)
             .C(cx + s * 0.15, cy - s * 0.9, cx + s * 0.85 + j[4], cy - s * 0.95,
                cx + s * 0.95, cy - s * 0.4)
             .C(cx + s * 1.05 + j[5], cy + s * 0.05, cx + s * 0.35, cy + s * 0.5,
                cx, cy + s * 0.85))
        out.add(path(d, stroke_width=max(1.5, size * 0.05) * (1 - k * 0.3),
                     stroke_dasharray=f"{size * 0.3:.1f} {size * 0.012:.1f}" if k else None,
                     opacity=0.9))
    scribble = PathData().M(cx - s * 0.7, cy - s * 0.35)
    for k in range(9):
        t = k / 8
        scribble.L(cx - s * (0.7 - t * 0.55) + (s * 0.1 if k % 2 else 0),
                   cy - s * 0.35 + t * s * 1.0 + (-s * 0.25 if k % 2 else 0))
        scribble.L(cx + s * (0.7 - t * 0.55), cy - s * 0.4 + t * s * 1.0)
    out.add(path(scribble, stroke_width=max(1, size * 0.03), opacity=0.55))
    return out


def envelope(pic: Picture, x: float, y: float, w: float, h: float, angle: float = 0,
             paper: Tone = ENVELOPE, light=TOP_LEFT, weight: float = LINE) -> El:
    """The envelope lying in (x, y, w, h), turned by `angle`: its flap, a little crayon heart
    where a name would go."""
    cx, cy = x + w / 2, y + h / 2
    out = group(form(pic, rect(x, y, w, h, r=max(2, w * 0.015)), paper, light=light,
                     shadow=max(2, h * 0.05), highlight=max(1, h * 0.02), line=weight),
                transform=rotate(angle, cx, cy) if angle else None)
    out.add(polygon([(x + 2, y + 2), (cx, y + h * 0.55), (x + w - 2, y + 2)],
                    fill=paper.shadow, opacity=0.45, **ink(weight * 0.7)))
    out.add(line(x + 3, y + h - 3, cx, y + h * 0.52, stroke=paper.shadow,
                 stroke_width=weight * 0.6, opacity=0.6))
    out.add(line(x + w - 3, y + h - 3, cx, y + h * 0.52, stroke=paper.shadow,
                 stroke_width=weight * 0.6, opacity=0.6))
    out.add(crayon_heart(cx, y + h * 0.72, min(w, h) * 0.3, seed="envelope"))
    return out


def letter_sheet(pic: Picture, x: float, y: float, w: float, h: float,
                 paper: Tone = PAPER, light=TOP_LEFT, weight: float = LINE) -> El:
    """The sheet unfolded in (x, y, w, h): its two fold creases, the upper half left clear for
    the words, a big crayon heart over the lower half with a few rays round it."""
    out = group(form(pic, rect(x, y, w, h, r=max(2, w * 0.01)), paper, light=light,
                     shadow=max(2, w * 0.02), highlight=1.5, line=weight))
    for k in (1, 2):
        fy = y + h * k / 3
        out.add(line(x + 3, fy, x + w - 3, fy, stroke=paper.shadow, stroke_width=2,
                     opacity=0.7))
        out.add(line(x + 3, fy + 2, x + w - 3, fy + 2, stroke=paper.light, stroke_width=1.5,
                     opacity=0.7))
    hx, hy, size = x + w / 2, y + h * 0.74, min(w, h) * 0.36
    out.add(crayon_heart(hx, hy, size, seed="letter"))
    rays = group(stroke=CRAYON_PINK, stroke_width=max(1.5, size * 0.03), stroke_linecap="round",
                 opacity=0.8)
    for k in range(8):
        a = math.radians(k * 45 + 20)
        rays.add(line(hx + math.cos(a) * size * 0.7, hy + math.sin(a) * size * 0.62,
                      hx + math.cos(a) * size * 0.88, hy + math.sin(a) * size * 0.78))
    out.add(rays)
    return out

