"""spare055, the barcode label on the bookcase (a close-up popup of bg_game04_05): the white
sticker on the front of a shelf, books above and below it. In its blank lower strip a code is
written in ink only ultraviolet shows: under the penlight the strip glows violet with "1/2" and
"381". The desk lamp lights it from the right.

States: code lit (the strip under ultraviolet). The background: the label in lamplight.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import INK
from ..room.office import books
from ..sizes import CLOSEUP
from ..style import LINE, form
from ..svg import Picture, group, rect
from ..things.barcodes import barcode_label, uv_code
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(800, 200), colour=floor04.LAMP, reach=1100, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

LABEL = (150, 212, 380, 256)
CODE = (220, 370, 240, 80)
PART, DIGITS = "1/2", "381"


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def surround(pic: Picture):
    """The shelf's front edge the label is stuck on, books above and below it."""
    w, h = CLOSEUP
    wood = floor04.DESK_WOOD
    out = group(rect(0, 0, w, h, fill=INK))
    out.add(books(pic, 16, 170, w - 32, 180, seed="label-books-up", light=lit(340, 100),
                  lean_gap=False))
    out.add(form(pic, rect(0, 170, w, 340), wood, light=lit(340, 300), shadow=10, highlight=3))
    out.add(rect(0, 500, w, 14, fill=INK, opacity=0.6))
    out.add(books(pic, 16, h, w - 32, 160, seed="label-books-down", light=lit(340, 600),
                  lean_gap=False))
    return out


def label(pic: Picture):
    x, y, w, h = LABEL
    return barcode_label(pic, x, y, w, h, seed="bookcase", light=lit(x + w, y), weight=LINE)


def scene(pic: Picture, code_lit: bool = False):
    out = group(surround(pic), label(pic))
    if code_lit:
        out.add(uv_code(pic, *CODE, PART, DIGITS))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
