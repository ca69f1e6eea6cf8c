"""spare042, the calendar page (a close-up popup of bg_game04_07): a wall calendar, its picture
at the top faded to a grey hill and a pale sun, below it the month's days as numerals in seven
columns, and six of them with stickers on, a moon, two suns, a star, a moon and a star in date
order (the clue of the right breaker). No month and no weekdays are written: only numerals.

Nothing changes: the picture is the clue.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, PAPER, tone
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import Picture, circle, group, path, rect
from ..things.symbols import symbol
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(560, -140), colour=floor04.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

PAGE = (90, 40, 500, 606)
PRINT = "#3a4450"
SUNDAY = "#9b3b35"


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def picture_top(pic: Picture, x: float, y: float, w: float, h: float):
    """The calendar's picture, faded: a hill under a pale sky, a building on it."""
    out = group(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, "#aeb8b6"), (1, "#8d9895")])))
    out.add(path(f"M{x} {y + h} V{y + h * 0.62} Q{x + w * 0.35} {y + h * 0.3} {x + w * 0.7} "
                 f"{y + h * 0.55} T{x + w} {y + h * 0.5} V{y + h} Z", fill="#6f7b76"))
    out.add(rect(x + w * 0.34, y + h * 0.3, w * 0.18, h * 0.16, fill="#5d6864"))
    out.add(circle(x + w * 0.78, y + h * 0.24, h * 0.09, fill="#d8d9cf", opacity=0.8))
    out.add(rect(x, y, w, h, fill="none", **ink(2)))
    return out


def scene(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor04.CONFERENCE_WALL.base),
                                                                (1, floor04.CONFERENCE_WALL.shadow)])))
    x, y, pw, ph = PAGE
    out.add(rect(x + 10, y + 14, pw, ph, fill=INK, opacity=0.35))
    out.add(form(pic, rect(x, y, pw, ph, r=2), PAPER, light=lit(x, y), shadow=5, highlight=2))
    out.add(form(pic, rect(x - 4, y - 6, pw + 8, 26, r=3), tone("#7a8c96"), light=lit(x, y),
                 shadow=3, highlight=1.5))
    out.add(circle(x + pw / 2, y + 7, 6, fill=CHROME.shadow, **ink(2)))
    out.add(picture_top(pic, x + 24, y + 38, pw - 48, 172))
    cell_w, cell_h = (pw - 48) / 7, 64
    top = y + 262
    for col in range(7):
        out.add(rect(x + 24 + col * cell_w + 8, top - 32, cell_w - 16, 5,
                     fill=SUNDAY if col == 0 else PRINT, opacity=0.7))
    stickers = dict(floor04.STICKERS)
    for day in range(1, floor04.MONTH_DAYS + 1):
        col, row = floor04.calendar_cell(day)
        cx = x + 24 + col * cell_w + cell_w / 2
        cy = top + row * cell_h
        colour = SUNDAY if col == 0 else PRINT
        left = cx - cell_w / 2 + 6
        out.add(stroke_text(str(day), left, cy - 12, 17, colour=colour, weight=2.6))
        if day in stickers:
            mark = stickers[day]
            ground, fill = floor04.STICKER_COLOURS[mark]
            sx, sy = cx + 8, cy + 26
            out.add(circle(sx + 2, sy + 3, 19, fill=INK, opacity=0.3))
            out.add(circle(sx, sy, 19, fill=ground, **ink(1.6)))
            out.add(symbol(mark, sx, sy, 14, colour=INK if mark == "sun" else ground, weight=1.4,
                           fill=fill))
    for row in range(6):
        ly = top - 20 + row * cell_h
        out.add(path(f"M{x + 24} {ly} H{x + pw - 24}", stroke=PRINT, stroke_width=1, opacity=0.35))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
