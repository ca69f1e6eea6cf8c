"""spare065, the side of the bookcase close up (a close-up popup of room 203): the fixed
panel's dark wood and its small cover, flush and with nothing to pull. Once the old book is
back on its shelf the cover springs aside into the panel, showing a recess with a lever in
it: up, until it is pulled down and the bookcase swings in.

States: cover "shut" / "open"; lever "up" / "down". The background: open, the lever down.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, CHROME, INK
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, rect
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, -160), colour="#f0d29a", reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

COVER = (220, 170, 240, 340)
LEVER = (290, 220, 100, 240)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def panel(pic: Picture):
    w, h = CLOSEUP
    wood = floor03.SHELF_WOOD
    out = group(rect(0, 0, w, h, fill=wood.shadow))
    out.add(form(pic, rect(60, -20, 560, h + 40), wood, light=lit(340, 200), shadow=12,
                 highlight=3))
    for k in range(7):
        gx = 90 + k * 76
        out.add(line(gx, 0, gx + 8, h, stroke=wood.shadow, stroke_width=2, opacity=0.5))
    x, y, cw, ch = COVER
    out.add(rect(x - 6, y - 6, cw + 12, ch + 12, r=6, fill=INK, opacity=0.7))
    out.add(rect(x, y, cw, ch, r=4, fill=linear(pic, 0, y, 0, y + ch, [(0, INK), (1, "#2a2420")]),
                 **ink(LINE)))
    return out


def lever(pic: Picture, state: str):
    x, y, w, h = LEVER
    cx = x + w / 2
    out = group(rect(cx - 14, y, 28, h, r=12, fill="#15110e", **ink(LINE)))
    pivot = (cx, y + h / 2)
    tip = (cx, y + 30) if state == "up" else (cx, y + h - 30)
    out.add(line(*pivot, *tip, stroke=INK, stroke_width=22, stroke_linecap="round"))
    out.add(line(*pivot, *tip, stroke=CHROME.base, stroke_width=16, stroke_linecap="round"))
    out.add(form(pic, circle(*tip, 22), BRASS, light=lit(*tip), shadow=4, highlight=2,
                 line=LINE))
    out.add(form(pic, circle(*pivot, 12), CHROME, light=lit(*pivot), shadow=3, highlight=1,
                 line=LINE_FINE))
    return out


def cover(pic: Picture):
    x, y, w, h = COVER
    x, y, w, h = x + 2, y + 2, w - 4, h - 4       # its outline inside the picture
    wood = floor03.SHELF_WOOD
    out = group(form(pic, rect(x, y, w, h, r=4), wood, light=lit(x, y), shadow=8, highlight=3,
                     line=LINE))
    out.add(rect(x + 18, y + 18, w - 36, h - 36, r=3, fill="none", stroke=wood.shadow,
                 stroke_width=3))
    out.add(rect(x + w / 2 - 16, y + h * 0.5 - 4, 32, 8, r=4, fill=BRASS.shadow, **ink(1.5)))
    return out


def scene(pic: Picture, cover_state: str = "open", lever_state: str = "down"):
    return group(panel(pic), lever(pic, lever_state),
                 cover(pic) if cover_state == "shut" else None)


def frame(pic: Picture):
    return closeup_frame(pic)
