"""spare017, the key box of the nurse-call board open (a close-up popup of the east hall): its
little steel door swung aside, a board of hooks inside, the key of room 203 hanging on the
middle one, its tag numbered 203."""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, CHROME, INK, STEEL
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, polygon, rect
from ..things.room_keys import tagged_key
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(300, -140), colour=floor03.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

BOX = (150, 90, 380, 480)
HOOK = (332, 300)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def box(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor03.WARD_WALL.base),
                                                                (1, floor03.WARD_WALL.shadow)])))
    x, y, bw, bh = BOX
    out.add(rect(x + 12, y + 16, bw, bh, r=8, fill=INK, opacity=0.45))
    out.add(form(pic, rect(x, y, bw, bh, r=8), STEEL, light=lit(x, y), shadow=8, highlight=3))
    ix, iy, iw, ih = x + 26, y + 26, bw - 52, bh - 52
    out.add(rect(ix, iy, iw, ih, r=4, fill=linear(pic, 0, iy, 0, iy + ih,
                                                   [(0, "#1a1f24"), (1, "#2c3338")]),
                 **ink(LINE)))
    out.add(rect(ix + 20, iy + 60, iw - 40, 70, r=4, fill=floor03.SHELF_WOOD.shadow,
                 **ink(LINE_FINE)))
    for k, hx in enumerate((ix + 60, HOOK[0], ix + iw - 60)):
        out.add(circle(hx, HOOK[1] - 46, 5, fill=CHROME.base, **ink(LINE_FINE)))
        out.add(line(hx, HOOK[1] - 46, hx, HOOK[1] - 20, stroke=INK, stroke_width=7,
                     stroke_linecap="round"))
        out.add(line(hx, HOOK[1] - 46, hx, HOOK[1] - 20, stroke=CHROME.base, stroke_width=4,
                     stroke_linecap="round"))
    # The door, swung open toward the right, seen nearly edge on.
    out.add(form(pic, polygon([(x + bw, y + 6), (x + bw + 60, y - 10), (x + bw + 60, y + bh + 10),
                               (x + bw, y + bh - 6)]), STEEL, light=lit(x + bw, y), shadow=6,
                 highlight=2))
    out.add(circle(x + bw + 40, y + bh * 0.5, 8, fill=BRASS.base, **ink(LINE_FINE)))
    return out


def room_key(pic: Picture):
    x, y = HOOK
    return tagged_key(pic, x, y, 86, number="203", angle=82, tag_at=(x + 4, y + 2),
                      tag_angle=-8, light=lit(x, y), weight=LINE)


def scene(pic: Picture, key: bool = False):
    return group(box(pic), room_key(pic) if key else None)


def frame(pic: Picture):
    return closeup_frame(pic)
