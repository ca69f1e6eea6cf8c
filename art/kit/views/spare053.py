"""spare053, the pedestal in its glass case (a close-up popup of bg_game04_05), the glass
opened: the case's dark back and its side panes, the column's carved top and on it the brass
cradle, shaped like a hand cupped for a heart; the heart that lies there (the metal one at
first, the wooden one once it is put in its place) is a picture of its own over the cradle,
the same picture the heart machine's cradle shows. The desk lamp lights it from the left.

States: heart "metal" / "wooden" / None. The background: the cradle empty.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, GLASS, INK, mix
from ..sizes import CLOSEUP
from ..style import LINE, form
from ..svg import Picture, ellipse, group, path, polygon, rect
from ..things.hearts import heart_model, heart_silhouette
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(-200, 120), colour=floor04.LAMP, reach=1100, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

HEART = (262, 172, 156, 176)           # where a heart lies: the MetalHeart and WoodenHeart nodes
CRADLE_Y = 352                         # the cradle's rim


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def case(pic: Picture):
    """The case's dark back, its glass side panes catching the lamp, its brass frame."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, w, 0, [(0, mix(GLASS.shadow, INK, 0.4)),
                                                                (1, mix(GLASS.shadow, INK, 0.75))])))
    for x0, x1, shine in ((40, 130, 0.16), (550, 640, 0.08)):
        out.add(polygon([(x0, 20), (x1, 60), (x1, 400), (x0, 430)], fill=GLASS.light, opacity=shine))
        out.add(polygon([(x0 + 20, 40), (x0 + 36, 46), (x0 + 36, 380), (x0 + 20, 400)], fill="#ffffff",
                        opacity=shine * 0.6))
    for x in (40, 130, 550, 640):
        out.add(form(pic, rect(x - 5, 20, 10, 420), BRASS, light=lit(x, 200), shadow=2, highlight=1))
    return out


def stand(pic: Picture):
    """The column's top: a carved capital, the brass cradle on its stem."""
    wood = floor04.DESK_WOOD
    out = group(form(pic, rect(236, 430, 208, 260), wood, light=lit(340, 500), shadow=10, highlight=2))
    out.add(form(pic, rect(192, 396, 296, 40, r=6), wood, light=lit(340, 400), shadow=6, highlight=2))
    out.add(form(pic, rect(206, 380, 268, 22, r=6), wood, light=lit(340, 380), shadow=4, highlight=2))
    for k in range(5):
        out.add(rect(252 + k * 38, 450, 18, 220, r=6, fill=wood.shadow, opacity=0.45))
    out.add(form(pic, ellipse(340, 380, 70, 12), BRASS, light=lit(340, 380), shadow=3, highlight=1.5))
    out.add(form(pic, rect(326, 352, 28, 30, r=4), BRASS, light=lit(340, 360), shadow=3, highlight=1.5))
    cup = (f"M246 {CRADLE_Y - 18} Q256 {CRADLE_Y + 10} 340 {CRADLE_Y + 12} Q424 {CRADLE_Y + 10} "
           f"434 {CRADLE_Y - 18} Q420 {CRADLE_Y - 2} 340 {CRADLE_Y} Q260 {CRADLE_Y - 2} 246 "
           f"{CRADLE_Y - 18} Z")
    out.add(form(pic, path(cup), BRASS, light=lit(340, CRADLE_Y), shadow=5, highlight=2))
    out.add(ellipse(340, CRADLE_Y - 6, 70, 7, fill=BRASS.shadow, opacity=0.6))
    return out


def heart(pic: Picture, kind: str):
    return heart_model(pic, *HEART, kind=kind, light=lit(340, 260), weight=LINE)


def heart_shapes():
    return heart_silhouette(*HEART)


def scene(pic: Picture):
    return group(case(pic), stand(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
