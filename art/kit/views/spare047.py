"""spare047, inside the wall safe (a close-up popup of bg_game04_06): its heavy door swung open
on the left, bolts out, the steel box set into the wall behind it, and on its floor the small
round tin sealed with wax. The desk lamp behind the viewer lights it from below.

States: tin (on the safe's floor). The background: the tin taken.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, mix, tone
from ..sizes import CLOSEUP
from ..style import LINE, form, ink
from ..svg import Picture, circle, group, polygon, rect
from ..things.implements import tin
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(360, 980), colour=floor04.LAMP, reach=1100, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

OUTER = (150, 90, 460, 440)            # the safe's opening in the wall
INNER = (232, 140, 296, 262)           # its back wall, seen deeper in
TIN = (262, 296, 156, 128)
STEEL_BOX = tone("#4d5863")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def scene(pic: Picture, tin_there: bool = False):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor04.OFFICE_PAPER.base))
    out.add(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, INK, 0.3), (1, INK, 0)])))
    ox, oy, ow, oh = OUTER
    ix, iy, iw, ih = INNER
    out.add(rect(ox - 20, oy - 20, ow + 40, oh + 40, fill=INK))
    out.add(form(pic, rect(ox - 14, oy - 14, ow + 28, oh + 28, r=4), STEEL_BOX, light=lit(380, 560),
                 shadow=6, highlight=2))
    faces = {
        "top": [(ox, oy), (ox + ow, oy), (ix + iw, iy), (ix, iy)],
        "left": [(ox, oy), (ix, iy), (ix, iy + ih), (ox, oy + oh)],
        "right": [(ox + ow, oy), (ox + ow, oy + oh), (ix + iw, iy + ih), (ix + iw, iy)],
        "floor": [(ox, oy + oh), (ix, iy + ih), (ix + iw, iy + ih), (ox + ow, oy + oh)],
    }
    shades = {"top": 0.75, "left": 0.45, "right": 0.55, "floor": 0.15}
    for name, pts in faces.items():
        out.add(polygon(pts, fill=mix(STEEL_BOX.base, INK, shades[name]), **ink(2)))
    out.add(rect(ix, iy, iw, ih, fill=mix(STEEL_BOX.shadow, INK, 0.4), **ink(2)))
    out.add(LIGHT.pool(pic, 380, 520, 200, 60, opacity=0.16))
    if tin_there:
        tx, ty, tw, th = TIN
        out.add(LIGHT.contact(pic, tx + tw / 2, ty + th - 6, tw * 0.55, 10, opacity=0.6))
        out.add(tin(pic, tx, ty, tw, th, light=lit(tx + tw / 2, ty), weight=LINE))
    # The open door at the left, seen nearly edge-on, its bolts out.
    door = [(ox - 14, oy - 14), (ox - 92, oy - 40), (ox - 92, oy + oh + 40), (ox - 14, oy + oh + 14)]
    out.add(form(pic, polygon(door), STEEL_BOX, light=lit(ox - 50, oy + oh / 2), shadow=8, highlight=2))
    for by in (oy + 60, oy + oh / 2, oy + oh - 60):
        out.add(form(pic, rect(ox - 30, by - 8, 40, 16, r=6), CHROME, light=lit(ox, by), shadow=2,
                     highlight=1))
    out.add(circle(ox - 60, oy + oh / 2, 10, fill=CHROME.shadow, **ink(1.5)))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
