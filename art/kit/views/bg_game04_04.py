"""bg_game04_04, room 304, crammed: a heap of cardboard cartons against the back wall up to
head height, papers spilled over the floor in front of it on the left, empty medicine bottles
rolled about on the right. A bare bulb on its cord lights the room.

Nothing here changes: the background is the whole room and each object a crop of it.
"""
from __future__ import annotations

import math

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..palette import CHROME, INK, tone
from ..perspective import Perspective
from ..room.cartons import heap
from ..room.shell import room_shell
from ..room.solids import Eye
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, polygon, polyline, rect
from ..things.glassware import bottle
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 3.25
HALF = 1.8
CEILING = 2.7
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - (CEILING - 1.3) * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
BULB = (375, 176)
LIGHT = Light(source=BULB, colour=floor04.LAMP, reach=820, strength=0.24)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=0.75)

# The heap: x0, x1, h0, h1, z0, z1 of each carton, the back row against the wall first.
HEAP = [
    (-0.72, -0.2, 0, 0.5, 2.8, 3.22), (-0.2, 0.34, 0, 0.42, 2.78, 3.2), (0.34, 0.92, 0, 0.55, 2.8, 3.22),
    (0.92, 1.6, 0, 0.48, 2.82, 3.22), (-0.66, -0.12, 0.5, 0.92, 2.82, 3.2),
    (-0.14, 0.44, 0.42, 0.86, 2.8, 3.2), (0.44, 0.98, 0.55, 0.98, 2.84, 3.22),
    (1.0, 1.58, 0.48, 0.88, 2.84, 3.22), (-0.5, 0.06, 0.92, 1.3, 2.86, 3.2),
    (0.1, 0.72, 0.86, 1.32, 2.84, 3.2), (0.76, 1.42, 0.98, 1.4, 2.88, 3.22),
    (-0.3, 0.3, 1.3, 1.66, 2.9, 3.2), (0.4, 1.0, 1.32, 1.72, 2.9, 3.2), (1.06, 1.5, 1.4, 1.76, 2.92, 3.22),
    (0.0, 0.6, 1.66, 1.96, 2.94, 3.2),
    (-0.55, -0.05, 0, 0.4, 2.35, 2.75), (0.5, 1.05, 0, 0.36, 2.4, 2.78), (1.1, 1.55, 0, 0.44, 2.38, 2.8),
]


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.STORE_WALL, lower=None,
                           floor=floor04.LINO, floor_second=floor04.LINO_SECOND,
                           tiles_across=8, tiles_deep=6, peel=0.7, side_shade=0.55,
                           seed="store304"))
    out.add(LIGHT.pool(pic, 375, 780, 320, 110, opacity=0.14))
    return out


def bulb(pic: Picture):
    x, y = BULB
    out = group(line(x, 0, x, y - 14, stroke=INK, stroke_width=3))
    out.add(rect(x - 7, y - 18, 14, 12, r=2, fill=CHROME.shadow, **ink(LINE_FINE)))
    out.add(circle(x, y, 60, fill=floor04.LAMP, opacity=0.25, filter=blur(pic, 22)))
    out.add(circle(x, y + 4, 12, fill="#fff2cf", **ink(LINE_FINE)))
    return out


def cartons(pic: Picture):
    out = group(LIGHT.contact(pic, *EYE.at(0.45, 0, 2.6), 280, 30, opacity=0.55))
    out.add(heap(pic, EYE, HEAP, board=floor04.BOX, light=lit(450, 300), seed="heap304"))
    return out


def papers(pic: Picture):
    """Bills spilled out of a burst carton over the floor, lying every way."""
    r = rng("papers304")
    out = group()
    for k in range(9):
        x, z = r.uniform(-1.15, -0.25), r.uniform(1.55, 2.2)
        w, d, turn = 0.21, 0.3, r.uniform(-0.6, 0.6)
        cos, sin = math.cos(turn), math.sin(turn)
        corners = [(-w / 2, -d / 2), (w / 2, -d / 2), (w / 2, d / 2), (-w / 2, d / 2)]
        quad = [EYE.at(x + cx * cos - cz * sin, 0.002, z + cx * sin + cz * cos) for cx, cz in corners]
        paper = tone("#c2baa0") if k % 3 else tone("#b3b7a8")
        out.add(form(pic, polygon(quad), paper, light=(0, -1), shadow=2, highlight=1,
                     line=LINE_FINE))
        for row in range(4):
            t = 0.2 + row * 0.18
            a = (-w * 0.35, -d / 2 + d * t)
            b = (w * 0.3 * r.uniform(0.5, 1.0), -d / 2 + d * t)
            pa = EYE.at(x + a[0] * cos - a[1] * sin, 0.003, z + a[0] * sin + a[1] * cos)
            pb = EYE.at(x + b[0] * cos - b[1] * sin, 0.003, z + b[0] * sin + b[1] * cos)
            out.add(polyline([pa, pb], stroke="#3a4450", stroke_width=1.2, opacity=0.6))
    return out


def bottles(pic: Picture):
    """Empty brown medicine bottles, standing and rolled over, on the floor on the right."""
    r = rng("bottles304")
    out = group()
    amber = tone("#6e4a2a")
    spots = [(0.25, 1.75, False), (0.45, 1.95, True), (0.62, 1.7, False), (0.8, 2.05, True),
             (0.98, 1.8, True), (0.35, 2.15, True), (1.1, 1.62, False), (0.7, 1.55, True)]
    for x, z, lying in sorted(spots, key=lambda s: -s[1]):
        s = EYE.scale(z)
        foot = EYE.at(x, 0, z)
        w, h = 0.07 * s, 0.13 * s
        out.add(LIGHT.contact(pic, foot[0], foot[1], w * (1.4 if lying else 0.9), 5, opacity=0.5))
        el = bottle(pic, foot[0] - w / 2, foot[1] - h, w, h, glass=amber, liquid=None,
                    label=tone("#b9b39c"), light=lit(*foot), line=1.6)
        if lying:
            out.add(group(el, transform=f"rotate({r.choice((-90, 90)) + r.uniform(-20, 20)} "
                                        f"{foot[0]} {foot[1] - h * 0.3})"))
        else:
            out.add(el)
    return out


def scene(pic: Picture):
    return group(room(pic), cartons(pic), papers(pic), bottles(pic), bulb(pic))
