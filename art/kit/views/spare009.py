"""spare009, the card reader beside the morgue door (a close-up popup of bg_game01_01): the
reader on the glazed tiles, the steel door frame at the left. Its lamp glows red; once the
staff card has been swiped the reader's picture fades and the one beneath, lit green, stays.

States: lamp "red" / "green". The background: green (the door unlocked).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, STEEL
from ..room.readers import LAMP_GREEN, LAMP_RED, card_reader
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import Picture, group, line, polygon, rect
from ..ui.frames import closeup_frame
from . import floor01

LIGHT = Light(source=(420, -160), colour=floor01.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

READER = (248, 182, 184, 316)        # the housing inside the Reader node's rectangle
TILE = 68                            # the glazed tiles, seen close


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def wall(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor01.GLAZE.base),
                                                               (1, floor01.GLAZE.shadow)])))
    grout = group(stroke=INK, stroke_width=2.5, opacity=0.5)
    for k in range(0, w // TILE + 2):
        grout.add(line(k * TILE - 20, 0, k * TILE - 20, h))
    for k in range(0, h // TILE + 2):
        grout.add(line(0, k * TILE + 10, w, k * TILE + 10))
    out.add(grout)
    for k in range(0, w // TILE + 2):
        out.add(line(k * TILE - 17, 0, k * TILE - 17, h, stroke=floor01.GLAZE.light,
                     stroke_width=1.5, opacity=0.35))
    # The door's steel frame and the edge of the door in it, at the left.
    out.add(form(pic, rect(-20, -10, 128, h + 20), CHROME, light=lit(60, 300), shadow=10))
    out.add(rect(-20, -10, 86, h + 20, fill=STEEL.shadow, **ink()))
    out.add(line(66, -10, 66, h + 10, stroke=INK, stroke_width=5))
    return out


def swipe_sign(x: float, y: float, w: float):
    """The pictogram under the slot: a card going down, an arrow beside it."""
    out = group(rect(x, y, w * 0.34, w * 0.5, r=4, fill="none", stroke="#c9d3cc",
                     stroke_width=3))
    out.add(rect(x, y + w * 0.1, w * 0.34, w * 0.08, fill="#c9d3cc"))
    ax = x + w * 0.6
    out.add(line(ax, y, ax, y + w * 0.4, stroke="#c9d3cc", stroke_width=4))
    out.add(polygon([(ax - w * 0.12, y + w * 0.32), (ax + w * 0.12, y + w * 0.32),
                     (ax, y + w * 0.52)], fill="#c9d3cc"))
    return out


def reader(pic: Picture, lamp: str):
    x, y, w, h = READER
    out = group(rect(x + 10, y + 14, w, h, r=18, fill=INK, opacity=0.45))
    out.add(card_reader(pic, x, y, w, h, lamp=LAMP_GREEN if lamp == "green" else LAMP_RED,
                        light=lit(x + w / 2, y)))
    out.add(swipe_sign(x + w * 0.6, y + h * 0.2, w * 0.34))
    out.add(line(x + w * 0.5, y + h, x + w * 0.5, CLOSEUP[1], stroke=INK, stroke_width=9))
    out.add(line(x + w * 0.5, y + h, x + w * 0.5, CLOSEUP[1], stroke=STEEL.shadow,
                 stroke_width=5))
    return out


def scene(pic: Picture, lamp: str = "green"):
    return group(wall(pic), reader(pic, lamp))


def frame(pic: Picture):
    return closeup_frame(pic)


