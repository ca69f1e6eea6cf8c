"""Film viewers: a lightbox on the wall with an X-ray film clipped to it, lit or dark. The
X-rays are soft pale shapes of bone on the film's dark blue, never anything grim: a chest,
a hand, a skull, a pelvis, a knee, a spine."""
from __future__ import annotations

import math

from ..filters import blur
from ..noise import rng
from ..paint import linear, radial
from ..palette import CHROME, INK, STEEL, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, rect, url

XRAYS = ("chest", "hand", "skull", "pelvis", "knee", "spine")
FILM_BASE = "#22323d"
BONE = "#c9dbe2"
GLOW = "#e6f2f0"
CASING = tone("#b9c2bf")


def viewer_screen(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The lit screen inside a film_viewer(x, y, w, h)'s casing."""
    m = min(w, h) * 0.07
    return x + m, y + m, w - 2 * m, h - m * 2.6


def film_viewer(pic: Picture, x: float, y: float, w: float, h: float, film: str | None = None,
                lit: float = 1.0, casing: Tone = CASING, light=TOP_LEFT,
                weight: float = LINE) -> El:
    """A lightbox in the rectangle: its casing, the screen lit to `lit` (0 dark, 1 full), the
    X-ray `film` (one of XRAYS, or None) clipped on under the clip bar, a switch at its foot."""
    sx, sy, sw, sh = viewer_screen(x, y, w, h)
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.04), casing, light=light,
                     shadow=max(2, w * 0.025), highlight=1.5, line=weight))
    glow = GLOW if lit > 0 else "#3a4448"
    out.add(rect(sx, sy, sw, sh, fill=glow, opacity=0.35 + 0.65 * lit if lit else 1))
    if film:
        fm = sw * 0.06
        out.add(xray(pic, film, sx + fm, sy + fm * 0.6, sw - 2 * fm, sh - fm * 1.2, lit=lit))
    out.add(rect(sx, sy, sw, sh, fill="none", **ink(weight * 0.8)))
    # The clip bar across the screen's top, its two spring clips.
    out.add(rect(sx, sy, sw, sh * 0.05, fill=STEEL.base, **ink(weight * 0.6)))
    for cx in (sx + sw * 0.3, sx + sw * 0.7):
        out.add(rect(cx - sw * 0.04, sy, sw * 0.08, sh * 0.08, r=1, fill=CHROME.base,
                     **ink(weight * 0.6)))
    out.add(circle(x + w / 2, y + h - (h - sh - (sy - y)) / 2, max(2, min(w, h) * 0.022),
                   fill=STEEL.shadow, **ink(weight * 0.6)))
    if lit:
        out.add(rect(sx, sy, sw, sh, fill=GLOW, opacity=0.08 * lit, filter=blur(pic, 4)))
    return out


def xray(pic: Picture, kind: str, x: float, y: float, w: float, h: float,
         lit: float = 1.0) -> El:
    """The X-ray film `kind` in the rectangle: its dark base, the bones pale on it, lighter
    where the viewer's light shines through most."""
    if kind not in XRAYS:
        raise ValueError(f"an X-ray is one of {XRAYS}, not {kind!r}")
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    out = group(rect(x, y, w, h, fill=FILM_BASE), clip_path=url(clip))
    out.add(rect(x, y, w, h, fill=radial(pic, x + w / 2, y + h * 0.45, max(w, h) * 0.6,
                                         [(0, "#3f5866", 0.9), (1, FILM_BASE, 0)])))
    bones = group(fill="none", stroke=BONE, stroke_linecap="round", stroke_linejoin="round",
                  opacity=0.35 + 0.5 * lit)
    s = min(w, h)
    cx = x + w / 2
    if kind == "chest":
        bones.add(line(cx, y + h * 0.08, cx, y + h * 0.92, stroke_width=s * 0.05))
        for k in range(7):
            ry = y + h * (0.16 + k * 0.1)
            for side in (-1, 1):
                bones.add(path(f"M{cx + side * s * 0.03} {ry} q{side * w * 0.32} {-h * 0.04} "
                               f"{side * w * 0.4} {h * 0.08}", stroke_width=s * 0.028))
        for side in (-1, 1):
            bones.add(path(f"M{cx + side * s * 0.05} {y + h * 0.1} l{side * w * 0.36} "
                           f"{h * 0.04}", stroke_width=s * 0.035))
    elif kind == "hand":
        bones.add(path(f"M{cx - w * 0.14} {y + h * 0.95} L{cx - w * 0.1} {y + h * 0.62} "
                       f"M{cx + w * 0.1} {y + h * 0.95} L{cx + w * 0.08} {y + h * 0.62}",
                       stroke_width=s * 0.05))
        for k, (angle, reach) in enumerate(((-38, 0.32), (-14, 0.5), (0, 0.56), (14, 0.52),
                                            (30, 0.42))):
            a = math.radians(angle - 90)
            bx, by = cx + w * (k - 2) * 0.06, y + h * 0.6
            for j in range(3):
                t0, t1 = reach * j / 3, reach * (j + 1) / 3 - 0.03
                bones.add(line(bx + math.cos(a) * h * t0, by + math.sin(a) * h * t0,
                               bx + math.cos(a) * h * t1, by + math.sin(a) * h * t1,
                               stroke_width=s * 0.04))
    elif kind == "skull":
        bones.add(ellipse(cx, y + h * 0.42, w * 0.34, h * 0.34, stroke_width=s * 0.04))
        for side in (-1, 1):
            bones.add(ellipse(cx + side * w * 0.13, y + h * 0.5, w * 0.08, h * 0.07,
                              stroke_width=s * 0.03))
        bones.add(path(f"M{cx - w * 0.22} {y + h * 0.7} q{w * 0.22} {h * 0.22} {w * 0.44} 0",
                       stroke_width=s * 0.04))
        for k in range(-3, 4):
            bones.add(line(cx + k * w * 0.05, y + h * 0.73, cx + k * w * 0.05, y + h * 0.79,
                           stroke_width=s * 0.018))
    elif kind == "pelvis":
        for side in (-1, 1):
            bones.add(path(f"M{cx + side * w * 0.05} {y + h * 0.3} q{side * w * 0.45} "
                           f"{-h * 0.12} {side * w * 0.38} {h * 0.3} q{-side * w * 0.1} "
                           f"{h * 0.1} {-side * w * 0.2} {h * 0.18}", stroke_width=s * 0.04))
            bones.add(circle(cx + side * w * 0.22, y + h * 0.72, s * 0.07, stroke_width=s * 0.03))
            bones.add(line(cx + side * w * 0.24, y + h * 0.78, cx + side * w * 0.3, y + h,
                           stroke_width=s * 0.06))
        bones.add(line(cx, y, cx, y + h * 0.32, stroke_width=s * 0.06))
    elif kind == "knee":
        bones.add(path(f"M{cx - w * 0.12} {y} L{cx - w * 0.1} {y + h * 0.42} q{w * 0.1} "
                       f"{h * 0.08} {w * 0.2} 0 L{cx + w * 0.12} {y}", stroke_width=s * 0.05))
        bones.add(path(f"M{cx - w * 0.11} {y + h} L{cx - w * 0.1} {y + h * 0.56} q{w * 0.1} "
                       f"{-h * 0.06} {w * 0.2} 0 L{cx + w * 0.11} {y + h}", stroke_width=s * 0.05))
        bones.add(ellipse(cx + w * 0.02, y + h * 0.46, w * 0.08, h * 0.06, stroke_width=s * 0.03))
    else:
        for k in range(9):
            vy = y + h * (0.06 + k * 0.1)
            bones.add(rect(cx - w * 0.09, vy, w * 0.18, h * 0.07, r=s * 0.02,
                           stroke_width=s * 0.025))
            for side in (-1, 1):
                bones.add(line(cx + side * w * 0.09, vy + h * 0.035, cx + side * w * 0.16,
                               vy + h * 0.02, stroke_width=s * 0.02))
    out.add(bones)
    r = rng(kind)
    specks = group(fill="#ffffff", opacity=0.12)
    for _ in range(6):
        specks.add(circle(x + r.uniform(0, w), y + r.uniform(0, h), max(0.8, s * 0.006)))
    out.add(specks)
    out.add(rect(x + w * 0.06, y + h * 0.03, w * 0.16, h * 0.05, fill="#ffffff", opacity=0.25))
    return out
