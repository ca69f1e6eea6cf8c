"""spare039, the seating chart (a close-up popup of bg_game04_07): a sheet pinned to the wall,
drawn in pen by a tidy hand: the lectern and the board at the top, four rows of four seats
below, each row at its table, and red crosses on some of the seats (the clue of the tool
chest's sixteen buttons). The title is a scrawl; the popup's description names the chart.

Nothing changes: the picture is the clue.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import INK, PAPER, SIGNAL
from ..sizes import CLOSEUP
from ..style import form
from ..svg import Picture, circle, group, rect
from ..things.notes import scrawl
from ..things.symbols import symbol
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(560, -140), colour=floor04.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

SHEET = (96, 44, 488, 592)
PEN = "#2e3a4c"


def scene(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor04.CONFERENCE_WALL.base),
                                                                (1, floor04.CONFERENCE_WALL.shadow)])))
    x, y, sw, sh = SHEET
    out.add(rect(x + 10, y + 14, sw, sh, fill=INK, opacity=0.35))
    out.add(form(pic, rect(x, y, sw, sh, r=2), PAPER, light=LIGHT.toward(x, y), shadow=5,
                 highlight=2))
    out.add(circle(x + sw / 2, y + 16, 8, fill=SIGNAL.base, stroke=INK, stroke_width=2))
    out.add(scrawl(x + 120, y + 62, sw - 240, seed="chart-title", colour=PEN, size=12))
    # The front of the room: the board and the lectern.
    out.add(rect(x + 110, y + 96, sw - 220, 16, fill="none", stroke=PEN, stroke_width=3))
    out.add(rect(x + sw - 96, y + 122, 36, 28, fill="none", stroke=PEN, stroke_width=3))
    seat, gap = 62, 42
    left = x + (sw - 4 * seat - 3 * gap) / 2
    for row, seats in enumerate(floor04.CROSSED_SEATS):
        top = y + 178 + row * 104
        out.add(rect(left - 14, top - 24, 4 * seat + 3 * gap + 28, 14, fill="none", stroke=PEN,
                     stroke_width=2.5))
        for col, crossed in enumerate(seats):
            sx = left + col * (seat + gap)
            out.add(rect(sx, top, seat, seat, r=10, fill="none", stroke=PEN, stroke_width=3))
            if crossed == "1":
                out.add(symbol("cross", sx + seat / 2, top + seat / 2, seat * 0.52,
                               colour=SIGNAL.base, weight=7))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
