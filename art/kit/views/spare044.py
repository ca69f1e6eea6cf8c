"""spare044, the cartons stacked against the wall (a close-up popup of bg_game04_04a): a wide
column of cartons on the left, a narrow one on the right, bare wall between them; behind the
narrow column, exactly as wide as it, the grey box of the right circuit's breaker with its
three symbol buttons. The narrow column is a picture of its own, pushed one column's width to
the left into the bare wall while the popup stays open. The bulb behind the viewer lights it.

States: the narrow stack (drawn as its own picture). The background: the breaker box free.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import CHROME, INK, PAPER, mix, tone
from ..room.cartons import TAPE
from ..room.readers import LAMP_RED
from ..room.walls import wall
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, rect
from ..things.symbols import symbol
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(300, -200), colour=floor04.LAMP, reach=1100, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

FLOOR_Y = 572
NARROW = (460, 150, 100, 422)          # the narrow column: the Boxes node
BREAKER = (464, 262, 92, 164)          # the breaker box behind it: inside the FuseBox node
WIDE = [(40, 340, 440, 572), (56, 324, 300, 440), (70, 300, 182, 300), (96, 270, 92, 182)]
RIGHT = [(566, 664, 470, 572), (570, 660, 368, 470)]
NARROW_BOXES = [(430, 572), (296, 430), (150, 296)]
BREAKER_GREY = tone("#7d8890")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    w, h = CLOSEUP
    out = group(wall(pic, 0, 0, w, FLOOR_Y, paint=floor04.STORE_WALL, peel=0.5, cracks=1,
                     seed="stackwall"))
    out.add(rect(0, FLOOR_Y, w, h - FLOOR_Y, fill=linear(pic, 0, FLOOR_Y, 0, h,
                                                         [(0, floor04.LINO.shadow), (1, floor04.LINO.base)])))
    out.add(line(0, FLOOR_Y, w, FLOOR_Y, stroke=INK, stroke_width=2))
    return out


def carton_front(pic: Picture, x0: float, x1: float, y0: float, y1: float, seed: str):
    """One carton seen straight on: its face, a band of tape, a label, a crease."""
    r = rng(seed)
    board = tone(mix(floor04.BOX.base, "#3b3226", r.uniform(0, 0.22)))
    out = group(form(pic, rect(x0, y0, x1 - x0, y1 - y0, r=2), board, light=lit((x0 + x1) / 2, y0),
                     shadow=5, highlight=2, line=LINE))
    mid = (x0 + x1) / 2
    out.add(rect(mid - (x1 - x0) * 0.08, y0, (x1 - x0) * 0.16, (y1 - y0) * 0.3, fill=TAPE.base,
                 opacity=0.8))
    if x1 - x0 > 90:
        lx = x0 + (x1 - x0) * r.uniform(0.15, 0.5)
        ly = y0 + (y1 - y0) * r.uniform(0.45, 0.6)
        lw, lh = (x1 - x0) * 0.3, (y1 - y0) * 0.2
        out.add(rect(lx, ly, lw, lh, fill=PAPER.base, **ink(1.2)))
        for k in range(2):
            out.add(line(lx + 6, ly + lh * (0.35 + k * 0.3), lx + lw * (0.8 - k * 0.2),
                         ly + lh * (0.35 + k * 0.3), stroke="#3a4450", stroke_width=1.6, opacity=0.7))
    out.add(rect(x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.32, (x1 - x0) * 0.3, 10, r=5, fill=INK,
                 opacity=0.55))
    return out


def breaker(pic: Picture):
    """The right circuit's breaker: a grey steel box with its lamp and three symbol buttons."""
    x, y, w, h = BREAKER
    out = group(rect(x + 6, y + 8, w, h, fill=INK, opacity=0.4))
    out.add(form(pic, rect(x, y, w, h, r=4), BREAKER_GREY, light=lit(x + w / 2, y), shadow=5,
                 highlight=2))
    out.add(circle(x + w / 2, y + 20, 7, fill=mix(LAMP_RED, INK, 0.55), **ink(1.5)))
    for k, mark in enumerate(("sun", "moon", "star")):
        cy = y + 54 + k * 36
        out.add(form(pic, circle(x + w / 2, cy, 14), tone("#2e343a"), light=lit(x, cy), shadow=2,
                     highlight=1, line=LINE_FINE))
        out.add(symbol(mark, x + w / 2, cy, 9, colour="#e6e1d0", weight=1.6, fill="#e6e1d0"))
    for sx in (x + 8, x + w - 8):
        out.add(circle(sx, y + 8, 2.5, fill=CHROME.base))
    out.add(line(x + w / 2, y - 40, x + w / 2, y, stroke=INK, stroke_width=6))
    return out


def narrow_stack(pic: Picture):
    x, y, w, h = NARROW
    return group(*[carton_front(pic, x, x + w, y0, y1, f"narrow{k}")
                   for k, (y0, y1) in enumerate(NARROW_BOXES)])


def narrow_shapes():
    x, y, w, h = NARROW
    return [rect(x, y0, w, y1 - y0) for y0, y1 in NARROW_BOXES]


def hand_hole():
    """The hand hole of the middle carton of the narrow stack, for its touch-point handle."""
    x, y, w, h = NARROW
    y0, y1 = NARROW_BOXES[1]
    return x + w * 0.35, y0 + (y1 - y0) * 0.32, w * 0.3, 10


def scene(pic: Picture, narrow: bool = False):
    out = group(room(pic), breaker(pic))
    for k, (x0, x1, y0, y1) in enumerate(WIDE + RIGHT):
        out.add(carton_front(pic, x0, x1, y0, y1, f"stack{k}"))
    if narrow:
        out.add(narrow_stack(pic))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
