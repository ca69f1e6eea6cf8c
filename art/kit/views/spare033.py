"""spare033, the name plate of the small bed close up (a close-up popup of room 202): the
footboard's painted wood, a brass plate screwed to it with the child's name in capitals,
E L E I N, the letters of the toy chest's dials, small flowers painted round it."""
from __future__ import annotations

import math

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import BRASS, INK
from ..sizes import CLOSEUP
from ..style import LINE, form, ink
from ..svg import Picture, circle, group, line, rect
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(560, 40), colour=floor03.NIGHT_LIGHT, reach=900, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

PLATE = (120, 250, 440, 160)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def footboard(pic: Picture):
    w, h = CLOSEUP
    wood = floor03.TOY_WOOD
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, wood.base),
                                                                (1, wood.shadow)])))
    for k in range(8):
        gy = 60 + k * 80
        out.add(line(0, gy, w, gy + 12, stroke=wood.shadow, stroke_width=1.5, opacity=0.5))
    out.add(rect(0, 0, w, 90, fill=floor03.NURSERY_STRIPE.shadow))
    out.add(form(pic, rect(-10, 80, w + 20, 24, r=6), wood, light=lit(340, 90), shadow=6,
                 highlight=2))
    for cx, cy, colour in ((150, 190, "#c77b86"), (520, 180, "#d9a640"), (170, 480, "#8fa5c9"),
                           (500, 500, "#c77b86"), (340, 560, "#d9a640")):
        for k in range(5):
            a = k * 2 * math.pi / 5
            out.add(circle(cx + math.cos(a) * 12, cy + math.sin(a) * 12, 8, fill=colour,
                           opacity=0.75))
        out.add(circle(cx, cy, 6, fill="#efe3b8"))
    return out


def plate(pic: Picture):
    x, y, w, h = PLATE
    out = group(rect(x + 10, y + 12, w, h, r=12, fill=INK, opacity=0.4))
    out.add(form(pic, rect(x, y, w, h, r=12), BRASS, light=lit(x, y), shadow=8, highlight=3,
                 line=LINE))
    out.add(rect(x + 14, y + 14, w - 28, h - 28, r=8, fill="none", stroke=BRASS.shadow,
                 stroke_width=3))
    for sx in (x + 26, x + w - 26):
        out.add(circle(sx, y + h / 2, 8, fill=BRASS.light, **ink(2)))
        out.add(line(sx - 5, y + h / 2, sx + 5, y + h / 2, stroke=INK, stroke_width=2))
    out.add(stroke_text(floor03.NAME_PLATE, x + w / 2, y + 42, 76, colour="#3a2a18", weight=10,
                        anchor="middle"))
    return out


def scene(pic: Picture):
    return group(footboard(pic), plate(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
