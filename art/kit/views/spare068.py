"""spare068, inside the small lost-property box (a close-up popup of bg_game02_02): looking down
into the open box, its faded lining, a button and an old ticket left in a corner and, lying
on top, the letter in its envelope with a crayon heart on it.

States: letter.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import INK, PAPER, WOOD, mix, tone
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import Picture, circle, group, polygon, rect
from ..things.letters import envelope
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(220, -120), colour=floor02.MOON, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

OUTER = (40, 60, 600, 580)              # the box's rim
INNER = (100, 130, 480, 450)            # its floor, seen from above
LINING = tone("#5a3a3c")                # velvet, faded and dusty
LETTER = (212, 262, 256, 156, -4)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def box(pic: Picture):
    w, h = CLOSEUP
    ox, oy, ow, oh = OUTER
    ix, iy, iw, ih = INNER
    out = group(rect(0, 0, w, h, fill=mix(WOOD.shadow, INK, 0.5)))
    out.add(form(pic, rect(ox, oy, ow, oh, r=10), WOOD, light=lit(ox, oy), shadow=8,
                 highlight=3))
    # The inner walls going down to the lined floor, the one facing the light the lightest.
    o = (ox + 22, oy + 22, ox + ow - 22, oy + oh - 22)
    walls = (([(o[0], o[1]), (o[2], o[1]), (ix + iw, iy), (ix, iy)], 0.75),
             ([(o[2], o[1]), (o[2], o[3]), (ix + iw, iy + ih), (ix + iw, iy)], 0.55),
             ([(o[0], o[3]), (o[2], o[3]), (ix + iw, iy + ih), (ix, iy + ih)], 0.35),
             ([(o[0], o[1]), (o[0], o[3]), (ix, iy + ih), (ix, iy)], 0.6))
    for points, shade in walls:
        out.add(polygon(points, fill=mix(WOOD.shadow, INK, 1 - shade), **ink()))
    out.add(rect(ix, iy, iw, ih, fill=linear(pic, ix, iy, ix + iw, iy + ih,
                                             [(0, LINING.light), (1, LINING.shadow)]), **ink()))
    out.add(rect(ix, iy, iw, ih, fill=PAPER.light, opacity=0.06))
    # What else was lost: a coat button and a bus ticket gone brown.
    out.add(circle(ix + iw * 0.86, iy + ih * 0.84, 16, fill="#3b3f44", **ink()))
    for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5)):
        out.add(circle(ix + iw * 0.86 + dx, iy + ih * 0.84 + dy, 2.5, fill=INK))
    out.add(form(pic, rect(ix + 20, iy + ih - 70, 90, 46, r=2), tone("#b3a27c"),
                 light=lit(ix, iy), shadow=3, highlight=1,
                 transform=f"rotate(8 {ix + 65} {iy + ih - 47})"))
    return out


def scene(pic: Picture, letter: bool = False):
    out = group(box(pic))
    if letter:
        x, y, w, h, angle = LETTER
        out.add(LIGHT.contact(pic, x + w / 2 + 8, y + h / 2 + 10, w * 0.55, h * 0.55,
                              opacity=0.5))
        out.add(envelope(pic, x, y, w, h, angle=angle, light=lit(x, y)))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
