"""spare013, inside the elevator (a close-up popup of bg_game02_04): through the gap of the
doors, slid a hand's width apart, the dead car sitting a little below the landing, its back
wall and handrail in the dark and, on its floor, the telescopic rod.

States: rod (on the car's floor).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, STEEL, mix
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import Picture, group, line, polygon, rect
from ..things.rods import telescopic_rod
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(340, -200), colour=floor02.TUBE, reach=1000, strength=0.18)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

GAP = (150, 530)                       # the doors' inner edges
CAR_FLOOR = (340, 600)                 # the back wall's foot and the sill
ROD = ((182, 500), 320, -8)            # the grip's end, its length, its turn


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def car(pic: Picture):
    """The car seen through the gap: its back wall with the handrail, its side walls closing in
    on it, its floor going back from under the sill, all in the dark."""
    w, h = CLOSEUP
    far, sill = CAR_FLOOR
    bx0, bx1, btop = 236, 444, 70                   # the back wall: its sides, its top
    out = group(rect(0, 0, w, h, fill=INK))
    out.add(rect(bx0, btop, bx1 - bx0, far - btop, fill=linear(
        pic, 0, btop, 0, far, [(0, "#11161b"), (1, mix(STEEL.shadow, INK, 0.45))])))
    for k in range(1, 3):
        x = bx0 + (bx1 - bx0) * k / 3
        out.add(line(x, btop, x, far, stroke=INK, stroke_width=2, opacity=0.7))
    for x_near, x_far in ((0, bx0), (w, bx1)):
        out.add(polygon([(x_near, -40), (x_far, btop), (x_far, far), (x_near, sill + 60)],
                        fill=linear(pic, x_near, 0, x_far, 0, [(0, "#161c21"),
                                                               (1, "#0f1317")]), **ink()))
    out.add(polygon([(bx0, far), (bx1, far), (w, sill + 60), (0, sill + 60)],
                    fill=linear(pic, 0, far, 0, sill, [(0, "#1a2024"), (1, "#2b3337")]),
                    **ink()))
    for k in range(1, 5):
        t = k / 5
        ya = far + (sill + 60 - far) * t ** 1.3
        out.add(line(bx0 * (1 - t), ya, bx1 + (w - bx1) * t, ya, stroke=INK, stroke_width=1.5,
                     opacity=0.4))
    out.add(form(pic, rect(bx0 - 6, far - 150, bx1 - bx0 + 12, 12, r=6), CHROME,
                 light=lit(340, 230), shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(LIGHT.pool(pic, 340, far + 110, 190, 70, opacity=0.16))
    return out


def landing(pic: Picture):
    w, h = CLOSEUP
    _, sill = CAR_FLOOR
    out = group(rect(0, sill, w, h - sill, fill=floor02.FLOOR.shadow))
    out.add(form(pic, rect(0, sill - 6, w, 26), CHROME, light=(0, -1), shadow=4, highlight=2))
    out.add(line(0, sill + 8, w, sill + 8, stroke=INK, stroke_width=3))
    left, right = GAP
    for x0, x1 in ((-20, left), (right, w + 20)):
        out.add(rect(x0, -10, x1 - x0, sill + 4, fill=linear(
            pic, x0, 0, x1, 0, [(0, STEEL.shadow), (0.55, STEEL.light), (1, STEEL.base)]),
            **ink()))
        for k in range(1, 12):
            lx = x0 + (x1 - x0) * k / 12
            out.add(line(lx, 0, lx, sill, stroke=STEEL.shadow, stroke_width=1, opacity=0.35))
        edge = x1 - 12 if x0 < 0 else x0
        out.add(rect(edge, -10, 12, sill + 4, fill="#1b1e21", **ink(LINE_FINE)))
    # The floor indicator's glass over the doors, dead.
    out.add(rect(260, 22, 160, 26, r=4, fill=INK, stroke=CHROME.shadow, stroke_width=3))
    return out


def scene(pic: Picture, rod: bool = False):
    out = group(car(pic))
    if rod:
        (x, y), length, angle = ROD
        out.add(LIGHT.contact(pic, x + length / 2, y + 14, length * 0.5, 10, opacity=0.6))
        out.add(telescopic_rod(pic, x, y, length, angle=angle, light=lit(x, y)))
    out.add(landing(pic))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
