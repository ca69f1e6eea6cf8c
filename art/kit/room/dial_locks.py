"""Combination locks seen face on: a plate with a row of thumb wheels showing one figure
each (digits or letters), as on a fridge, a cabinet or a chest; and a keyhole's escutcheon."""
from __future__ import annotations

from ..glyphs import stroke_text
from ..palette import BRASS, CHROME, INK, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, polygon, rect


def dial_lock(pic: Picture, x: float, y: float, w: float, h: float, count: int,
              shows: str | None = None, plate: Tone = BRASS, light=TOP_LEFT,
              weight: float = LINE_FINE) -> El:
    """The plate in the rectangle with `count` wheels in a row; `shows` gives the figure on
    each (digits or capitals drawn as strokes; None leaves them blank, too small to read)."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.12), plate, light=light,
                     shadow=max(1.5, h * 0.08), highlight=1, line=weight))
    pitch = w * 0.84 / count
    ww, wh = pitch * 0.78, h * 0.62
    for k in range(count):
        wx = x + w * 0.08 + pitch * k + (pitch - ww) / 2
        wy = y + (h - wh) / 2
        out.add(rect(wx, wy, ww, wh, r=ww * 0.18, fill="#1c1f24", **ink(weight * 0.8)))
        out.add(rect(wx + ww * 0.1, wy + wh * 0.3, ww * 0.8, wh * 0.4, fill="#d8d2bf"))
        if shows:
            gh = wh * 0.32
            out.add(stroke_text(shows[k], wx + ww / 2, wy + wh * 0.34, gh, colour=INK,
                                weight=max(1, gh / 6), anchor="middle"))
        for ry in (wy + wh * 0.12, wy + wh * 0.82):
            out.add(rect(wx + ww * 0.1, ry, ww * 0.8, wh * 0.06, fill="#555c66"))
    return out


def escutcheon(pic: Picture, cx: float, cy: float, h: float, plate: Tone = CHROME,
                  light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """An escutcheon h px tall centred on (cx, cy), its keyhole dark."""
    w = h * 0.5
    out = group(form(pic, rect(cx - w / 2, cy - h / 2, w, h, r=w * 0.3), plate, light=light,
                     shadow=max(1, h * 0.06), highlight=1, line=weight))
    r = h * 0.1
    out.add(circle(cx, cy - h * 0.08, r, fill=INK))
    out.add(polygon([(cx - r * 0.55, cy - h * 0.06), (cx + r * 0.55, cy - h * 0.06),
                     (cx + r * 0.9, cy + h * 0.22), (cx - r * 0.9, cy + h * 0.22)], fill=INK))
    return out
