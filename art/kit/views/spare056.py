"""spare056, the barcode label on the filing cabinet (a close-up popup of bg_game04_06), as the
bookcase's: the sticker on the cabinet's painted steel drawer under its pull and its card
holder; under the penlight its strip glows violet with "2/2" and "427". The lamp behind the
viewer lights it from below.

States: code lit. The background: the label in lamplight.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, tone
from ..sizes import CLOSEUP
from ..style import LINE, form, ink
from ..svg import Picture, group, line, rect
from ..things.barcodes import barcode_label, uv_code
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(300, 960), colour=floor04.LAMP, reach=1100, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

LABEL = (150, 212, 380, 256)
CODE = (220, 370, 240, 80)
PART, DIGITS = "2/2", "427"
CABINET = tone("#5a6470")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def drawer(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, CABINET.shadow), (1, CABINET.base)])))
    out.add(form(pic, rect(20, 40, w - 40, 610, r=6), CABINET, light=lit(340, 600), shadow=10,
                 highlight=3))
    out.add(form(pic, rect(250, 96, 180, 44, r=4), CHROME, light=lit(340, 120), shadow=3, highlight=1.5))
    out.add(rect(262, 106, 156, 24, fill=tone("#c9c3b0").base, **ink(1.5)))
    out.add(form(pic, rect(200, 540, 280, 30, r=12), CHROME, light=lit(340, 560), shadow=4, highlight=2))
    for sx in (214, 466):
        out.add(rect(sx - 10, 530, 20, 50, r=4, fill=CHROME.shadow, **ink(2)))
    out.add(line(20, 660, w - 20, 660, stroke=INK, stroke_width=3))
    return out


def label(pic: Picture):
    x, y, w, h = LABEL
    return barcode_label(pic, x, y, w, h, seed="cabinet", light=lit(x, y + h), weight=LINE)


def scene(pic: Picture, code_lit: bool = False):
    out = group(drawer(pic), label(pic))
    if code_lit:
        out.add(uv_code(pic, *CODE, PART, DIGITS))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
