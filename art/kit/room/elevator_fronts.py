"""An elevator seen straight on in a back wall: its frame, the two steel doors (shut or slid
apart on the dark car), the dead floor indicator above, and the call panel of six buttons beside
it, each marked with dice pips."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, SIGNAL, STEEL, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, rect
from ..things.dice import PIPS


def elevator_front(pic: Picture, x: float, y: float, w: float, h: float, gap: float = 0.0,
                   doors: Tone = STEEL, frame: Tone = CHROME, light=TOP_LEFT) -> El:
    """Doors filling (x, y, w, h) inside a frame round them, the indicator over them; `gap`
    (a share of the width) slides them apart."""
    f = w * 0.07
    out = group(form(pic, rect(x - f, y - f, w + 2 * f, h + f), frame, light=light, shadow=4,
                     highlight=2))
    out.add(rect(x, y, w, h, fill=INK))
    half = w / 2 - w * gap / 2
    for lx in (x, x + w - half):
        out.add(rect(lx, y, half, h, fill=linear(pic, lx, 0, lx + half, 0,
                                                 [(0, doors.light), (0.55, doors.base),
                                                  (1, doors.shadow)]), **ink(LINE_FINE)))
        for k in (0.3, 0.7):
            out.add(line(lx + half * k, y + 4, lx + half * k, y + h - 4, stroke=doors.shadow,
                         stroke_width=1, opacity=0.5))
        out.add(rect(lx, y + h * 0.94, half, h * 0.06, fill=frame.shadow, **ink(LINE_FINE)))
    out.add(rect(x - f, y + h - 3, w + 2 * f, 6, fill=frame.shadow, **ink(LINE_FINE)))
    ix, iy, iw, ih = x + w * 0.25, y - f - h * 0.09, w * 0.5, h * 0.06
    out.add(rect(ix, iy, iw, ih, r=2, fill=INK, stroke=frame.shadow, stroke_width=LINE_FINE))
    for k in (0.3, 0.7):
        out.add(circle(ix + iw * k, iy + ih / 2, ih * 0.22, fill=SIGNAL.shadow, opacity=0.8))
    return out


def call_panel(pic: Picture, x: float, y: float, w: float, h: float, plate: Tone = CHROME,
               light=TOP_LEFT) -> El:
    """The call plate in the rectangle: six round buttons, two across and three down, their
    pips 1 to 6 in reading order."""
    out = group(form(pic, rect(x, y, w, h, r=max(1.5, w * 0.1)), plate, light=light,
                     shadow=max(1.5, w * 0.06), highlight=1, line=LINE_FINE))
    cell_w, cell_h = w / 2, h / 3
    r = min(cell_w, cell_h) * 0.36
    for n in range(6):
        cx = x + cell_w * (n % 2 + 0.5)
        cy = y + cell_h * (n // 2 + 0.5)
        out.add(circle(cx, cy, r, fill=plate.shadow, stroke=INK,
                       stroke_width=max(0.6, r * 0.18)))
        for px, py in PIPS[n + 1]:
            out.add(circle(cx + (px - 1) * r * 0.55, cy + (py - 1) * r * 0.55,
                           max(0.5, r * 0.14), fill="#e6e2d4"))
    return out
