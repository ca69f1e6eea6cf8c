"""A vent in a wall seen straight on: its frame round the dark duct, and the louvred grille
screwed over it at its four corners (the bolts are drawn apart: they come out one by one)."""
from __future__ import annotations

from ..paint import linear
from ..palette import INK, STEEL, Tone, mix
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, polygon, rect


def vent_duct(pic: Picture, x: float, y: float, w: float, h: float, depth: float = 0.55,
              frame: Tone = STEEL, light=TOP_LEFT, weight: float = LINE) -> El:
    """The duct's opening (x, y, w, h) with its frame, going back into the dark: its inner
    walls converging on a back `depth` of the opening's size."""
    f = min(w, h) * 0.08
    out = group(form(pic, rect(x - f, y - f, w + 2 * f, h + 2 * f, r=2), frame, light=light,
                     shadow=max(2, f * 0.4), highlight=1.5, line=weight))
    out.add(rect(x, y, w, h, fill=INK))
    cx, cy = x + w / 2, y + h / 2
    bw, bh = w * depth, h * depth
    back = [(cx - bw / 2, cy - bh / 2), (cx + bw / 2, cy - bh / 2), (cx + bw / 2, cy + bh / 2),
            (cx - bw / 2, cy + bh / 2)]
    corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    shades = (0.35, 0.2, 0.1, 0.28)
    for k in range(4):
        face = [corners[k], corners[(k + 1) % 4], back[(k + 1) % 4], back[k]]
        out.add(polygon(face, fill=mix(frame.shadow, INK, 1 - shades[k]), **ink(weight * 0.5)))
    out.add(polygon(back, fill=INK))
    return out


def vent_grille(pic: Picture, x: float, y: float, w: float, h: float, slats: int = 9,
                metal: Tone = STEEL, light=TOP_LEFT, weight: float = LINE) -> El:
    """The grille plate (x, y, w, h): louvres across it between a rim, a hole at each corner
    for its bolt."""
    out = group(form(pic, rect(x, y, w, h, r=max(2, w * 0.02)), metal, light=light,
                     shadow=max(3, w * 0.03), highlight=1.5, line=weight))
    m = min(w, h) * 0.16
    ix, iy, iw, ih = x + m, y + m, w - 2 * m, h - 2 * m
    out.add(rect(ix, iy, iw, ih, fill=INK, **ink(weight * 0.8)))
    step = ih / slats
    for k in range(slats):
        sy = iy + k * step
        out.add(rect(ix, sy + step * 0.15, iw, step * 0.55, fill=linear(
            pic, 0, sy, 0, sy + step, [(0, metal.light), (1, metal.shadow)])))
        out.add(line(ix, sy + step * 0.7, ix + iw, sy + step * 0.7, stroke=INK,
                     stroke_width=max(1, weight * 0.5)))
    return out
