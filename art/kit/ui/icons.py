"""The glyphs on the interface's buttons, drawn as shapes (no text glyphs): arrows, the close
cross, the menu bars, the hint bulb, the speaker. Each is centred on (cx, cy) and `size` px
across, pale on the dark plates, outlined and lifted by a small shadow."""
from __future__ import annotations

import math

from ..filters import glow, soft_shadow
from ..palette import BRASS, INK, LAMP_LIGHT, Tone, tone
from ..style import form
from ..svg import El, PathData, Picture, Point, group, path, rect, rotate

BONE = tone("#dde6da")      # the glyph colour: a cold off-white, readable on every plate
MUTED = tone("#dc5a52")     # the cross over a silenced speaker: the status-lamp red, lit

TURNS = {"right": 0, "down": 90, "left": 180, "up": 270}


def _turn(points: list[Point], cx: float, cy: float, direction: str) -> list[Point]:
    a = math.radians(TURNS[direction])
    c, s = math.cos(a), math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def _lifted(pic: Picture, *shapes: El) -> El:
    return group(*shapes, filter=soft_shadow(pic, 0, 3, 2, 0.7))


def arrow(pic: Picture, cx: float, cy: float, size: float, direction: str,
          fill: Tone = BONE) -> El:
    """A bold arrow, head and shaft, pointing "left", "right", "up" or "down"."""
    h = size / 2
    shape = [(h, 0), (0, -h * 0.9), (0, -h * 0.38), (-h, -h * 0.38), (-h, h * 0.38),
             (0, h * 0.38), (0, h * 0.9)]
    d = PathData().poly(_turn(shape, cx, cy, direction))
    return _lifted(pic, form(pic, path(d), fill, light=(0, -1), shadow=size * 0.08,
                             highlight=2))


def chevron(pic: Picture, cx: float, cy: float, size: float, direction: str,
            fill: Tone = BONE) -> El:
    """A slim solid chevron (the inventory's scroll hints), `size` px tall."""
    h = size / 2
    shape = [(h * 0.42, 0), (-h * 0.3, -h), (-h * 0.42, -h * 0.72), (h * 0.05, 0),
             (-h * 0.42, h * 0.72), (-h * 0.3, h)]
    d = PathData().poly(_turn(shape, cx, cy, direction))
    return _lifted(pic, form(pic, path(d), fill, light=(0, -1), shadow=2, highlight=1.5))


def cross(pic: Picture, cx: float, cy: float, size: float, fill: Tone = BONE) -> El:
    """The close cross: two rounded bars (never thinner than 7 px, so a small one reads)."""
    t = max(size * 0.2, 7)
    bars = group()
    for a in (45, -45):
        bars.add(form(pic, rect(cx - size / 2, cy - t / 2, size, t, r=t / 2), fill,
                      light=(0, -1), shadow=3, highlight=2,
                      transform=rotate(a, cx, cy)))
    return _lifted(pic, bars)


def menu_bars(pic: Picture, cx: float, cy: float, size: float, fill: Tone = BONE) -> El:
    """Three bars: the menu."""
    t = size * 0.17
    return _lifted(pic, *[form(pic, rect(cx - size / 2, cy + k * size * 0.32 - t / 2, size, t,
                                         r=t / 2), fill, light=(0, -1), shadow=2.5, highlight=1.5)
                          for k in (-1, 0, 1)])


def bulb(pic: Picture, cx: float, cy: float, size: float, lit: bool = True) -> El:
    """A light bulb with a screw base: the hint. Lit, it glows warm."""
    r = size * 0.3
    top = cy - size * 0.12
    glass = PathData().M(cx - r * 0.55, top + r * 1.35)
    glass.C(cx - r * 0.6, top + r * 0.9, cx - r * 1.05, top + r * 0.55, cx - r * 1.05, top)
    glass.A(r * 1.05, r * 1.05, 0, 1, 1, cx + r * 1.05, top)
    glass.C(cx + r * 1.05, top + r * 0.55, cx + r * 0.6, top + r * 0.9, cx + r * 0.55, top + r * 1.35)
    glass.Z()
    fill = tone(LAMP_LIGHT) if lit else BONE
    out = group(form(pic, path(glass), fill, light=(-1, -1), shadow=4, highlight=2),
                filter=glow(pic, LAMP_LIGHT, 5, 0.55) if lit else None)
    base_y = top + r * 1.35
    base = group()
    for k in range(3):
        base.add(form(pic, rect(cx - r * 0.58, base_y + k * r * 0.3, r * 1.16, r * 0.3, r=2),
                      BRASS, light=(0, -1), shadow=2, highlight=1, line=2))
    base.add(path(f"M{cx - r * 0.3} {base_y + r * 0.9} h{r * 0.6} l-{r * 0.15} {r * 0.22} "
                  f"h-{r * 0.3} Z", fill=INK))
    filament = path(f"M{cx - r * 0.35} {top + r * 0.2} l{r * 0.18} {-r * 0.3} l{r * 0.17} "
                    f"{r * 0.3} l{r * 0.17} {-r * 0.3} l{r * 0.18} {r * 0.3}", fill="none",
                    stroke=BRASS.shadow, stroke_width=2, stroke_linejoin="round")
    rays = group(stroke=BONE.base, stroke_width=3, stroke_linecap="round")
    for a in (-150, -120, -90, -60, -30):
        rad = math.radians(a)
        rays.add(path(f"M{cx + math.cos(rad) * r * 1.45} {top + math.sin(rad) * r * 1.45} "
                      f"L{cx + math.cos(rad) * r * 1.8} {top + math.sin(rad) * r * 1.8}"))
    return _lifted(pic, out, filament, base, rays if lit else None)


def speaker(pic: Picture, cx: float, cy: float, size: float, on: bool,
            fill: Tone = BONE) -> El:
    """A speaker: with sound waves when `on`, with a red cross when off."""
    s = size / 2
    body = PathData().poly([(cx - s * 0.9, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.3),
                            (cx - s * 0.05, cy - s * 0.75), (cx - s * 0.05, cy + s * 0.75),
                            (cx - s * 0.5, cy + s * 0.3), (cx - s * 0.9, cy + s * 0.3)])
    out = group(form(pic, path(body), fill, light=(0, -1), shadow=3, highlight=2))
    if on:
        for k, r in enumerate((s * 0.42, s * 0.72)):
            d = (f"M{cx + s * 0.15 + r * math.cos(math.radians(-45))} "
                 f"{cy + r * math.sin(math.radians(-45))} "
                 f"A{r} {r} 0 0 1 {cx + s * 0.15 + r * math.cos(math.radians(45))} "
                 f"{cy + r * math.sin(math.radians(45))}")
            out.add(path(d, fill="none", stroke=INK, stroke_width=s * 0.2 + 2.5,
                         stroke_linecap="round"))
            out.add(path(d, fill="none", stroke=fill.base, stroke_width=s * 0.2,
                         stroke_linecap="round"))
    else:
        out.add(cross(pic, cx + s * 0.6, cy, s * 1.05, fill=MUTED))
    return _lifted(pic, out)



def sparkle_star(pic: Picture, cx: float, cy: float, size: float,
                 colour: str = "#fff4d6") -> El:
    """A four-pointed glint with a soft halo (the new-item sparkle, the new frame's corners)."""
    s = size / 2
    d = PathData().M(cx, cy - s)
    for px, py in ((s, 0), (0, s), (-s, 0), (0, -s)):
        d.Q(cx, cy, cx + px, cy + py)
    d.Z()
    return group(path(d, fill=colour), filter=glow(pic, LAMP_LIGHT, size * 0.12, 0.9))
