"""spare067, the main entrance's lock close up (a close-up popup of bg_game02_02): the two glass
doors meeting at the middle, their push bars, and the heavy chain wound round both bars with
the big brass padlock hanging from it; the night dark through the glass. Unlocked, the chain
is gone and the bars are free.

States: chained.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import CHROME, INK, STEEL
from ..room.entrances import night_outside
from ..sizes import CLOSEUP
from ..style import form
from ..svg import Picture, group, polygon, rect
from ..things.chains import chain, padlock
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(340, 180), colour=floor02.MOON, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

MEETING = 340                          # where the two doors meet
BARS = (290, 390)                      # the push bars
BAR_SPAN = (130, 560)
LINK = 34


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def doors(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=INK))
    for x0, x1 in ((0, MEETING - 8), (MEETING + 8, w)):
        out.add(night_outside(pic, x0, 0, x1 - x0, h, horizon=300, threshold=h + 200,
                              seed="spare067"))
        out.add(rect(x0, 0, x1 - x0, h, fill="#1c2b33", opacity=0.35))
        out.add(polygon([(x0 + (x1 - x0) * 0.1, h), (x0 + (x1 - x0) * 0.55, 0),
                         (x0 + (x1 - x0) * 0.7, 0), (x0 + (x1 - x0) * 0.25, h)],
                        fill="#ffffff", opacity=0.05))
    # The doors' steel stiles meeting in the middle, the rails at top and bottom.
    out.add(form(pic, rect(MEETING - 40, -10, 80, h + 20), STEEL, light=lit(MEETING, 300),
                 shadow=6, highlight=2))
    out.add(rect(MEETING - 2, -10, 4, h + 20, fill=INK))
    for y0 in (-20, h - 60):
        out.add(form(pic, rect(-10, y0, w + 20, 80), STEEL, light=lit(340, y0), shadow=5,
                     highlight=2))
    for bx in BARS:
        top, bottom = BAR_SPAN
        for by in (top, bottom):
            out.add(form(pic, rect(bx - 20, by - 16, 40, 32, r=6), CHROME, light=lit(bx, by),
                         shadow=3, highlight=1.5))
        out.add(rect(bx - 9, top, 26, bottom - top, r=13, fill=INK, opacity=0.35))
        out.add(form(pic, rect(bx - 13, top, 26, bottom - top, r=13), CHROME,
                     light=lit(bx, 340), shadow=5, highlight=2))
    return out


def wound_chain(pic: Picture):
    a, b = BARS
    out = group()
    for y in (250, 330):
        out.add(chain(pic, [(a - 30, y), (b + 30, y + 36)], LINK, light=lit(340, y)))
        out.add(chain(pic, [(b + 30, y + 10), (a - 30, y + 46)], LINK, light=lit(340, y)))
    out.add(chain(pic, [(a - 10, 400), (MEETING, 430)], LINK, light=lit(340, 420)))
    out.add(padlock(pic, MEETING, 470, 110, light=lit(MEETING, 470)))
    return out


def scene(pic: Picture, chained: bool = False):
    return group(doors(pic), wound_chain(pic) if chained else None)


def frame(pic: Picture):
    return closeup_frame(pic)

