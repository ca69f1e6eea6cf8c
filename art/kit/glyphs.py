"""Digits and capitals drawn as paths, our own, so clues and dials never depend on a machine's
fonts (pictures never use SVG text).

- `segment_digits("0429", x, y, 80)`: a seven-segment display (clocks, keypads, counters).
- `stroke_text("7A3", x, y, 60)`: a plain stroke font of digits and capitals (dials, written
  clues); `hand=seed` tilts and shifts each glyph a little, for writing by hand.
Both place the text's top-left corner at (x, y); `anchor="middle"` centres it on x instead.
"""
from __future__ import annotations

import math
import random

from .palette import INK
from .svg import El, group, num, polygon

# Seven segments on a cell 0.56 wide and 1 high: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS_OF = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g", " ": "",
}
SEGMENT_CELL = 0.56
SEGMENT_GAP = 0.2


def _segment(name: str, x: float, y: float, h: float) -> list[tuple[float, float]]:
    w = h * SEGMENT_CELL
    t = h * 0.11           # thickness
    g = t * 0.3            # the hairline gap between segments

    def across(cx0: float, cx1: float, cy: float):
        return [(cx0 + g, cy), (cx0 + g + t / 2, cy - t / 2), (cx1 - g - t / 2, cy - t / 2),
                (cx1 - g, cy), (cx1 - g - t / 2, cy + t / 2), (cx0 + g + t / 2, cy + t / 2)]

    def down(cx: float, cy0: float, cy1: float):
        return [(cx, cy0 + g), (cx + t / 2, cy0 + g + t / 2), (cx + t / 2, cy1 - g - t / 2),
                (cx, cy1 - g), (cx - t / 2, cy1 - g - t / 2), (cx - t / 2, cy0 + g + t / 2)]

    left, right = x + t / 2, x + w - t / 2
    top, mid, bottom = y + t / 2, y + h / 2, y + h - t / 2
    return {
        "a": lambda: across(left, right, top),
        "b": lambda: down(right, top, mid),
        "c": lambda: down(right, mid, bottom),
        "d": lambda: across(left, right, bottom),
        "e": lambda: down(left, mid, bottom),
        "f": lambda: down(left, top, mid),
        "g": lambda: across(left, right, mid),
    }[name]()


def segment_width(text: str, height: float) -> float:
    cell = height * SEGMENT_CELL
    return len(text) * cell + max(0, len(text) - 1) * height * SEGMENT_GAP


def segment_digits(text: str, x: float, y: float, height: float, on: str = "#e0493f",
                   ghost: float = 0.0, slant: float = 6, anchor: str = "start") -> El:
    """A seven-segment reading in the colour `on`. `ghost` draws the unlit segments in the
    same colour at that opacity (a real display shows them faintly, 0.1 to 0.15); `slant`
    leans the digits by that many degrees."""
    if anchor == "middle":
        x -= segment_width(text, height) / 2
    out = group(transform=f"skewX({num(-slant)})" if slant else None)
    # skewX leans about y = 0: shift x back so the reading stays where it was asked for.
    shift = (y + height / 2) * math.tan(math.radians(slant))
    for i, char in enumerate(text):
        if char not in SEGMENTS_OF:
            raise ValueError(f"segment_digits draws 0-9, '-' and ' ', not {char!r}")
        cx = x + shift + i * height * (SEGMENT_CELL + SEGMENT_GAP)
        for name in "abcdefg":
            lit = name in SEGMENTS_OF[char]
            if lit or ghost:
                out.add(polygon(_segment(name, cx, y, height), fill=on,
                                opacity=None if lit else num(ghost)))
    return out


# The stroke font: each glyph a path in a box 40 wide and 60 high (y down).
STROKES = {
    "0": "M20 2C9 2 5 16 5 30C5 44 9 58 20 58C31 58 35 44 35 30C35 16 31 2 20 2Z",
    "1": "M10 12L22 2L22 58M10 58L34 58",
    "2": "M4 14C6 4 14 2 20 2C30 2 36 8 36 17C36 28 24 36 4 58L38 58",
    "3": "M5 8C10 3 15 2 20 2C30 2 35 8 35 15C35 24 28 29 17 29C30 29 37 35 37 44"
         "C37 53 30 58 20 58C13 58 7 56 3 51",
    "4": "M28 58L28 2L3 42L38 42",
    "5": "M34 2L8 2L5 27C10 23 15 22 20 22C30 22 37 29 37 40C37 51 30 58 19 58"
         "C12 58 7 56 3 52",
    "6": "M32 5C28 3 24 2 20 2C8 2 3 15 3 34C3 50 10 58 20 58C30 58 37 51 37 41"
         "C37 31 30 25 20 25C12 25 6 29 3 36",
    "7": "M3 2L37 2C28 16 20 34 16 58",
    "8": "M20 29C10 29 5 23 5 15.5C5 7 11 2 20 2C29 2 35 7 35 15.5C35 23 30 29 20 29"
         "C9 29 3 36 3 44C3 53 10 58 20 58C30 58 37 53 37 44C37 36 31 29 20 29Z",
    "9": "M37 24C34 31 28 35 20 35C10 35 3 29 3 19C3 9 10 2 20 2C31 2 37 10 37 26"
         "C37 45 31 58 18 58C14 58 10 57 7 55",
    "A": "M2 58L20 2L38 58M9 38L31 38",
    "B": "M4 2L4 58M4 2L22 2C30 2 34 7 34 15C34 23 29 28 21 28L4 28M21 28C31 28 37 34 37 43"
         "C37 52 31 58 22 58L4 58",
    "C": "M36 10C32 4 27 2 21 2C10 2 3 13 3 30C3 47 10 58 21 58C27 58 32 56 36 50",
    "D": "M4 2L4 58L18 58C31 58 37 46 37 30C37 14 31 2 18 2Z",
    "E": "M36 2L4 2L4 58L36 58M4 29L28 29",
    "F": "M36 2L4 2L4 58M4 29L28 29",
    "G": "M36 10C32 4 27 2 21 2C10 2 3 13 3 30C3 47 10 58 21 58C30 58 37 52 37 40L37 32L22 32",
    "H": "M4 2L4 58M36 2L36 58M4 29L36 29",
    "I": "M10 2L30 2M20 2L20 58M10 58L30 58",
    "J": "M16 2L34 2M28 2L28 44C28 53 23 58 16 58C10 58 6 55 4 50",
    "K": "M4 2L4 58M36 2L4 36M14 26L37 58",
    "L": "M4 2L4 58L35 58",
    "M": "M3 58L3 2L20 36L37 2L37 58",
    "N": "M4 58L4 2L36 58L36 2",
    "O": "M20 2C8 2 2 14 2 30C2 46 8 58 20 58C32 58 38 46 38 30C38 14 32 2 20 2Z",
    "P": "M4 58L4 2L22 2C31 2 36 8 36 16C36 25 31 31 22 31L4 31",
    "Q": "M20 2C8 2 2 14 2 30C2 46 8 58 20 58C32 58 38 46 38 30C38 14 32 2 20 2ZM24 44L38 60",
    "R": "M4 58L4 2L22 2C31 2 36 8 36 16C36 25 31 31 22 31L4 31M20 31L37 58",
    "S": "M35 9C31 4 26 2 20 2C11 2 5 7 5 15C5 33 36 25 36 44C36 53 29 58 20 58"
         "C13 58 7 55 3 50",
    "T": "M2 2L38 2M20 2L20 58",
    "U": "M4 2L4 40C4 52 11 58 20 58C29 58 36 52 36 40L36 2",
    "V": "M2 2L20 58L38 2",
    "W": "M1 2L10 58L20 18L30 58L39 2",
    "X": "M3 2L37 58M37 2L3 58",
    "Y": "M2 2L20 30L38 2M20 30L20 58",
    "Z": "M4 2L36 2L4 58L36 58",
    "-": "M8 30L32 30",
    "/": "M34 2L6 58",
    " ": "",
}
STROKE_ADVANCE = 40 / 60 + 0.22   # glyph width plus spacing, in heights


def stroke_width_of(text: str, height: float) -> float:
    return max(0, len(text) * STROKE_ADVANCE - 0.22) * height


def stroke_text(text: str, x: float, y: float, height: float, colour: str = INK,
                weight: float | None = None, hand: int | None = None,
                anchor: str = "start") -> El:
    """Digits and capitals as strokes of `weight` (default height / 9), top-left at (x, y)."""
    if anchor == "middle":
        x -= stroke_width_of(text, height) / 2
    scale = height / 60
    weight = weight if weight is not None else height / 9
    jitter = random.Random(hand) if hand is not None else None
    out = group(fill="none", stroke=str(colour), stroke_width=num(weight / scale),
                stroke_linecap="round", stroke_linejoin="round")
    for i, char in enumerate(text.upper()):
        if char not in STROKES:
            raise ValueError(f"stroke_text has no glyph for {char!r}")
        if not STROKES[char]:
            continue
        gx = x + i * STROKE_ADVANCE * height
        transform = f"translate({num(gx)} {num(y)}) scale({num(scale)})"
        if jitter:
            transform += (f" translate({num(jitter.uniform(-2, 2))} {num(jitter.uniform(-3, 3))})"
                          f" rotate({num(jitter.uniform(-6, 6))} 20 30)")
        out.add(El("path", d=STROKES[char], transform=transform))
    return out
