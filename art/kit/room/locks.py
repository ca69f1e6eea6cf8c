"""Locks seen straight on: a housing with a row of wheels in its window, each showing a digit,
a capital or a symbol (a combination lock, a letter lock, a shape lock), the neighbours of
each face half seen above and below it; and a lock plate with its keyhole."""
from __future__ import annotations

from ..glyphs import stroke_text
from ..paint import linear
from ..palette import BRASS, INK, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, path, rect
from ..things.symbols import SHAPES, symbol

HOUSING = tone("#3a4350")
WHEEL = tone("#c9c2ad")


def wheel_lock(pic: Picture, x: float, y: float, w: float, h: float, faces: list[str],
               housing: Tone = HOUSING, wheel: Tone = WHEEL, light=TOP_LEFT,
               weight: float = LINE) -> El:
    """A lock in the rectangle: its housing, a window across it, one wheel per face of `faces`
    (a digit, a capital, or the name of a kit.things.symbols shape) showing that face."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.08), housing, light=light,
                     shadow=max(3, w * 0.03), highlight=2, line=weight))
    n = len(faces)
    win_x, win_w = x + w * 0.08, w * 0.84
    win_y, win_h = y + h * 0.28, h * 0.44
    out.add(rect(win_x - 4, win_y - 4, win_w + 8, win_h + 8, r=4, fill=INK))
    step = win_w / n
    for k, face in enumerate(faces):
        wx = win_x + k * step + step * 0.08
        ww = step * 0.84
        out.add(rect(wx, win_y, ww, win_h, r=3, fill=linear(pic, 0, win_y, 0, win_y + win_h, [
            (0, wheel.shadow), (0.3, wheel.base), (0.5, wheel.light), (0.7, wheel.base),
            (1, wheel.shadow)]), **ink(max(1, weight * 0.5))))
        size = min(ww * 0.8, win_h * 0.5)
        cx, cy = wx + ww / 2, win_y + win_h / 2
        if face in SHAPES:
            out.add(symbol(face, cx, cy, size * 0.55, colour=INK, weight=max(1.5, size * 0.1)))
        else:
            out.add(stroke_text(face, cx, cy - size / 2, size, colour=INK,
                                weight=max(1.5, size * 0.12), anchor="middle"))
        for dy in (-1, 1):
            out.add(rect(wx + ww * 0.2, cy + dy * win_h * 0.4 - 1.5, ww * 0.6, 3, r=1.5,
                         fill=wheel.shadow, opacity=0.8))
    out.add(rect(win_x, win_y, win_w, win_h * 0.25, fill=INK, opacity=0.25))
    out.add(rect(win_x, win_y + win_h * 0.75, win_w, win_h * 0.25, fill=INK, opacity=0.3))
    out.add(rect(win_x, win_y, win_w, win_h, r=3, fill="none", **ink(max(1, weight * 0.7))))
    for sx, sy in ((x + w * 0.06, y + h * 0.12), (x + w * 0.94, y + h * 0.12),
                   (x + w * 0.06, y + h * 0.88), (x + w * 0.94, y + h * 0.88)):
        out.add(circle(sx, sy, max(2, w * 0.018), fill=housing.light, **ink(LINE_FINE * 0.6)))
    return out


def keyhole_plate(pic: Picture, cx: float, cy: float, h: float, metal: Tone = BRASS,
                  light=TOP_LEFT, weight: float = LINE) -> El:
    """An escutcheon `h` tall centred on (cx, cy) with its keyhole."""
    w = h * 0.42
    out = group(form(pic, rect(cx - w / 2, cy - h / 2, w, h, r=w * 0.45), metal, light=light,
                     shadow=max(2, h * 0.05), highlight=1.5, line=weight))
    r = w * 0.18
    out.add(circle(cx, cy - h * 0.08, r, fill=INK))
    out.add(path(f"M{cx - r * 0.55} {cy - h * 0.08} L{cx - r * 0.9} {cy + h * 0.18} "
                 f"H{cx + r * 0.9} L{cx + r * 0.55} {cy - h * 0.08} Z", fill=INK))
    for sy in (cy - h * 0.38, cy + h * 0.38):
        out.add(circle(cx, sy, max(1.5, w * 0.07), fill=metal.shadow))
    return out
