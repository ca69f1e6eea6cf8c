"""Barcodes and the labels they are printed on: bars of a few widths from a seed (never a real
code), a white sticker with its bars and a blank strip, and a code written on it in ink that
only ultraviolet light shows, glowing violet."""
from __future__ import annotations

from ..filters import glow
from ..glyphs import stroke_text
from ..noise import rng
from ..palette import INK, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form
from ..svg import El, Picture, group, rect

STICKER = tone("#e3e0d2")
UV_INK = "#e4d4ff"
UV_LIGHT = "#3e2386"


def barcode(x: float, y: float, w: float, h: float, seed: int | str = 1,
            colour: str = INK) -> El:
    """Bars filling the box, of one to three widths, with guard bars at both ends."""
    r = rng(seed)
    unit = max(1.0, w / 95)
    out = group(fill=colour)
    bx = x
    out.add(rect(bx, y, unit, h + unit * 3), rect(bx + unit * 2, y, unit, h + unit * 3))
    bx += unit * 4
    while bx < x + w - unit * 5:
        bw = unit * r.choice((1, 1, 2, 3))
        out.add(rect(bx, y, bw, h))
        bx += bw + unit * r.choice((1, 1, 2))
    out.add(rect(x + w - unit * 3, y, unit, h + unit * 3), rect(x + w - unit, y, unit, h + unit * 3))
    return out


def barcode_label(pic: Picture, x: float, y: float, w: float, h: float, seed: int | str = 1,
                  paper: Tone = STICKER, light=TOP_LEFT, weight: float = LINE) -> El:
    """A sticker in the box: its bars across the upper half, a row of tiny print under them,
    the lower part left blank (where the ultraviolet code is written)."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.06), paper, light=light,
                     shadow=max(3, h * 0.02), highlight=1.5, line=weight))
    out.add(barcode(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.4, seed=seed))
    for k in range(7):
        out.add(rect(x + w * (0.14 + k * 0.105), y + h * 0.56, w * 0.06, h * 0.03, fill=INK,
                     opacity=0.7))
    out.add(rect(x + w * 0.06, y + h * 0.66, w * 0.88, h * 0.28, r=3, fill=paper.shadow,
                 opacity=0.25))
    return out


def uv_code(pic: Picture, x: float, y: float, w: float, h: float, part: str, digits: str,
            weight: float = LINE_FINE) -> El:
    """The strip (x, y, w, h) of a label under the penlight: washed violet, the `part` ("1/2")
    small at its left and the `digits` large, glowing."""
    out = group(rect(x, y, w, h, r=4, fill=UV_LIGHT, opacity=0.8))
    out.add(rect(x, y, w, h, r=4, fill="none", stroke=UV_INK, stroke_width=weight, opacity=0.6))
    small, big = h * 0.34, h * 0.6
    text = group(stroke_text(part, x + w * 0.05, y + (h - small) / 2, small, colour=UV_INK,
                             weight=small / 7),
                 stroke_text(digits, x + w * 0.34, y + (h - big) / 2, big, colour=UV_INK,
                             weight=big / 7.5),
                 filter=glow(pic, UV_INK, 4, 0.9))
    out.add(text)
    return out
