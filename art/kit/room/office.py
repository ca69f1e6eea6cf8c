"""The director's office, seen straight on: a bookcase of worn spines, a banker's lamp with its
green shade, a gilt picture frame, a wall safe whose dials show symbols, a dial turned to a
symbol; shared by the office's views and its close-ups."""
from __future__ import annotations

import math

from ..filters import blur, glow
from ..noise import rng
from ..palette import BRASS, CHROME, INK, STEEL, WOOD, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, rect
from ..things.symbols import symbol

SPINES = [tone(c) for c in ("#5a2f2a", "#3e4a3a", "#2f3a4a", "#6b5a3a", "#4a3a4e", "#5d6658",
                            "#7a6a4a", "#3a2f28")]
LAMP_GREEN_SHADE = tone("#2f6b4a")


def books(pic: Picture, x: float, y_base: float, w: float, height: float,
          seed: int | str = 1, light=TOP_LEFT, lean_gap: bool = True) -> El:
    """A row of books standing on a shelf from x to x + w, their feet at y_base, up to about
    `height` tall: spines of several colours and heights, bands across them, one leaning into
    a gap at the end of the row."""
    r = rng(seed)
    out = group()
    bx = x
    while bx < x + w - 6:
        bw = min(r.uniform(0.07, 0.13) * height, x + w - bx)
        bh = height * r.uniform(0.72, 1.0)
        spine = r.choice(SPINES)
        out.add(form(pic, rect(bx, y_base - bh, bw, bh, r=1), spine, light=light, shadow=2,
                     highlight=1, line=LINE_FINE * 0.8))
        for band in (0.12, 0.82):
            out.add(rect(bx + 1, y_base - bh * (1 - band) - 2, bw - 2, 3, fill=BRASS.shadow,
                         opacity=0.7))
        bx += bw
        if lean_gap and r.random() < 0.08 and bx < x + w - height * 0.4:
            lean = r.uniform(10, 18)
            bw2, bh2 = height * 0.1, height * 0.9
            out.add(group(form(pic, rect(bx, y_base - bh2, bw2, bh2, r=1), r.choice(SPINES),
                               light=light, shadow=2, highlight=1, line=LINE_FINE * 0.8),
                          transform=f"rotate({lean} {bx} {y_base})"))
            bx += height * 0.32
    return out


def office_bookcase(pic: Picture, x: float, y: float, w: float, h: float, shelves: int = 5,
             wood: Tone = WOOD, seed: int | str = 1, light=TOP_LEFT) -> El:
    """A tall bookcase standing straight on: its carcass, a cornice, `shelves` shelves of
    books, a plinth."""
    out = group(form(pic, rect(x, y, w, h), wood, light=light, shadow=6, highlight=2))
    side, top, plinth = w * 0.07, h * 0.05, h * 0.06
    inner_x, inner_w = x + side, w - 2 * side
    out.add(rect(inner_x, y + top, inner_w, h - top - plinth, fill=mix(wood.shadow, INK, 0.55)))
    step = (h - top - plinth) / shelves
    for k in range(shelves):
        base = y + top + step * (k + 1)
        out.add(books(pic, inner_x + 2, base - 5, inner_w - 4, step * 0.8, seed=f"{seed}-{k}",
                      light=light))
        out.add(form(pic, rect(inner_x - 2, base - 6, inner_w + 4, 8), wood, light=light,
                     shadow=2, highlight=1, line=LINE_FINE))
    out.add(form(pic, rect(x - 6, y - 10, w + 12, 14, r=2), wood, light=light, shadow=3,
                 highlight=1.5))
    out.add(form(pic, rect(x - 3, y + h - plinth, w + 6, plinth), wood, light=light, shadow=3,
                 highlight=1.5))
    return out


def banker_lamp(pic: Picture, x: float, y_base: float, size: float, lit: bool = True,
                colour: str = "#f0c98a", light=TOP_LEFT, weight: float = LINE) -> El:
    """A desk lamp with a green glass shade on a brass stem, standing on its foot at
    (x, y_base) (the foot's centre); `size` is the shade's width. Lit, it glows under its shade."""
    s = size
    out = group()
    if lit:
        out.add(ellipse(x, y_base - s * 0.45, s * 0.9, s * 0.35, fill=colour, opacity=0.35,
                        filter=blur(pic, s * 0.18)))
    out.add(form(pic, ellipse(x, y_base - s * 0.04, s * 0.34, s * 0.08), BRASS, light=light,
                 shadow=2, highlight=1, line=weight))
    out.add(form(pic, rect(x - s * 0.03, y_base - s * 0.62, s * 0.06, s * 0.58), BRASS,
                 light=light, shadow=1.5, highlight=1, line=weight * 0.8))
    shade = path(f"M{x - s * 0.5} {y_base - s * 0.56} Q{x - s * 0.46} {y_base - s * 0.86} "
                 f"{x} {y_base - s * 0.88} Q{x + s * 0.46} {y_base - s * 0.86} {x + s * 0.5} "
                 f"{y_base - s * 0.56} Z")
    out.add(form(pic, shade, LAMP_GREEN_SHADE, light=light, shadow=4, highlight=2, line=weight))
    if lit:
        out.add(ellipse(x, y_base - s * 0.56, s * 0.46, s * 0.05, fill=colour, opacity=0.9))
    return out


def picture_frame(pic: Picture, x: float, y: float, w: float, h: float, gilt: Tone = BRASS,
                  light=TOP_LEFT) -> El:
    """A heavy gilt frame round the rectangle (x, y, w, h); the picture itself is drawn inside
    it by the caller (before or after: the frame's inner edge is opaque only on the moulding)."""
    m = min(w, h) * 0.1
    ring = (f"M{x - m} {y - m} H{x + w + m} V{y + h + m} H{x - m} Z M{x} {y} V{y + h} H{x + w} "
            f"V{y} Z")
    out = group(form(pic, El("path", d=ring, fill_rule="evenodd"), gilt, light=light,
                     shadow=m * 0.35, highlight=m * 0.15))
    out.add(rect(x - m * 0.5, y - m * 0.5, w + m, h + m, fill="none", stroke=gilt.shadow,
                 stroke_width=m * 0.18))
    out.add(rect(x, y, w, h, fill="none", **ink(LINE_FINE)))
    return out


def symbol_dial(pic: Picture, cx: float, cy: float, r: float, mark: str = "circle",
                face: Tone = STEEL, light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """A round dial with a knurled rim showing one symbol in its window (a safe's, a case's)."""
    out = group(form(pic, circle(cx, cy, r), CHROME, light=light, shadow=max(2, r * 0.12),
                     highlight=1.5, line=weight))
    teeth = group(stroke=CHROME.shadow, stroke_width=max(1, r * 0.06))
    for k in range(16):
        a = 2 * math.pi * k / 16
        teeth.add(line(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a),
                       cx + r * 0.98 * math.cos(a), cy + r * 0.98 * math.sin(a)))
    out.add(teeth)
    out.add(form(pic, circle(cx, cy, r * 0.7), face, light=light, shadow=max(1.5, r * 0.1),
                 highlight=1, line=weight))
    out.add(symbol(mark, cx, cy, r * 0.48, colour="#e6e1d0", weight=max(1.5, r * 0.1)))
    return out


def safe_door(pic: Picture, x: float, y: float, w: float, h: float, marks: list[str],
              metal: Tone = tone("#4d5863"), light=TOP_LEFT, weight: float = LINE) -> El:
    """A steel safe door set in the wall: a bevelled frame, the door, its dials in two rows
    (one per mark of `marks`), a spoked handle."""
    out = group(rect(x - 10, y - 10, w + 20, h + 20, fill=INK))
    out.add(form(pic, rect(x - 6, y - 6, w + 12, h + 12, r=3), metal, light=light, shadow=4,
                 highlight=2, line=weight))
    out.add(form(pic, rect(x, y, w, h, r=4), metal, light=light, shadow=max(3, w * 0.03),
                 highlight=2, line=weight))
    cols = (len(marks) + 1) // 2
    dial_r = min(w / (cols * 2.6), h * 0.13)
    for k, mark in enumerate(marks):
        row, col = divmod(k, cols)
        cx = x + w * (col + 0.5) / cols
        cy = y + h * (0.24 + row * 0.3)
        out.add(symbol_dial(pic, cx, cy, dial_r, mark, light=light, weight=max(1, weight * 0.6)))
    hx, hy, hr = x + w / 2, y + h * 0.8, min(w, h) * 0.09
    for k in range(3):
        a = math.pi / 2 + 2 * math.pi * k / 3
        out.add(line(hx, hy, hx + hr * 1.6 * math.cos(a), hy + hr * 1.6 * math.sin(a),
                     stroke=INK, stroke_width=max(3, hr * 0.5), stroke_linecap="round"))
        out.add(line(hx, hy, hx + hr * 1.6 * math.cos(a), hy + hr * 1.6 * math.sin(a),
                     stroke=CHROME.base, stroke_width=max(1.5, hr * 0.28), stroke_linecap="round"))
    out.add(form(pic, circle(hx, hy, hr * 0.7), CHROME, light=light, shadow=2, highlight=1,
                 line=max(1, weight * 0.7)))
    return out


def lock_lamp(pic: Picture, cx: float, cy: float, r: float, lit: bool,
              colour: str = "#e0493f", light=TOP_LEFT) -> El:
    """A round red lamp in a brass bezel, lit (glowing) or dark."""
    out = group(form(pic, circle(cx, cy, r * 1.35), BRASS, light=light, shadow=2, highlight=1,
                     line=LINE_FINE))
    glass = colour if lit else mix(colour, INK, 0.7)
    bulb = circle(cx, cy, r, fill=glass, **ink(LINE_FINE))
    out.add(group(bulb, filter=glow(pic, colour, r * 0.5, 0.9)) if lit else bulb)
    out.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, fill="#ffffff",
                   opacity=0.7 if lit else 0.25))
    return out
