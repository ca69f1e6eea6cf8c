"""Shelves: a board on brackets, or a standing unit of shelves."""
from __future__ import annotations

from ..filters import blur
from ..palette import CHROME, ENAMEL, INK, Tone
from ..style import TOP_LEFT, form, ink
from ..svg import El, Picture, group, path, polygon, rect


def wall_shelf(pic: Picture, x: float, y: float, w: float, tone: Tone = ENAMEL,
               depth: float = 14, light=TOP_LEFT) -> El:
    """A board on two brackets fixed to the wall; y is the board's top (its standing line)."""
    out = group(rect(x + 6, y + 12, w - 12, 24, fill=INK, opacity=0.45, filter=blur(pic, 6)))
    for bx in (x + w * 0.15, x + w * 0.85):
        out.add(path(f"M{bx - 4} {y + 12} v34 l8 -8 v-26 Z", fill=CHROME.shadow, **ink(2)))
    out.add(polygon([(x, y), (x + 8, y - depth), (x + w - 8, y - depth), (x + w, y)],
                    fill=tone.light, **ink()))
    out.add(form(pic, rect(x, y, w, 12), tone, light=light, shadow=4, highlight=2))
    return out


def shelf_unit(pic: Picture, x: float, y: float, w: float, h: float, levels: int = 4,
               tone: Tone = ENAMEL, depth: float = 26, light=TOP_LEFT) -> El:
    """A standing unit of `levels` shelves: uprights, a dark back, boards with their top faces.
    Returns the drawing; `shelf_levels` gives the heights things stand on."""
    out = group(rect(x, y, w, h, fill=INK))
    out.add(rect(x + 8, y + 8, w - 16, h - 8, fill=tone.shadow, opacity=0.35))
    for level_y in shelf_levels(y, h, levels):
        out.add(rect(x + 8, level_y + 10, w - 16, 22, fill=INK, opacity=0.55,
                     filter=blur(pic, 5)))
        out.add(polygon([(x + 8, level_y), (x + 8 + depth * 0.5, level_y - depth),
                         (x + w - 8 - depth * 0.5, level_y - depth), (x + w - 8, level_y)],
                        fill=tone.base, **ink(2)))
        out.add(form(pic, rect(x + 4, level_y, w - 8, 10), tone, light=light, shadow=3,
                     highlight=2))
    for ux in (x, x + w - 10):
        out.add(form(pic, rect(ux, y, 10, h), tone, light=light, shadow=3, highlight=2))
    return out


def shelf_levels(y: float, h: float, levels: int) -> list[float]:
    """The top of each board of a shelf_unit(…, y, …, h, levels), from the top down."""
    step = h / levels
    return [y + step * (k + 1) - 10 for k in range(levels)]
