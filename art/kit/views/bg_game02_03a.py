"""bg_game02_03a, inside the toilet stall (a close-up view of the restroom), looking down from
its door: the toilet with the cistern on the tiled wall behind it, its lid on top; high on the
right the louvred vent, bolted at its corners; the partitions close on either side. The
restroom's tube, over the partition behind the viewer, lights it from above.

States (the background: the lid lifted off and the candle taken): lid, candle.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, mix
from ..perspective import Perspective
from ..room.stalls import LAMINATE, cistern, toilet_bowl
from ..room.vents import vent_grille
from ..style import LINE_FINE, ink
from ..svg import Picture, circle, group, line, polygon, rect
from ..things.candles import candle_stub
from . import floor02

P = Perspective(vanish=(375, 120))        # standing at the door, looking down at the toilet
LIGHT = Light(source=(300, -120), colour=floor02.TUBE, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor02.GRAIN, vignette=floor02.VIGNETTE)

WALL = (70, 0, 680, 700)                  # the stall's back wall, its foot at y 700
TILE = 62
CISTERN = (215, 462, 320, 116)            # its front face
CISTERN_DEPTH = 1.27
BOWL = (250, 585, 250, 330)
VENT = (490, 70, 180, 130)
BOLTS = ((504, 84), (656, 84), (504, 186), (656, 186))
CANDLE = (345, 392, 52, 58)               # standing on the flush valve in the open tank


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def walls(pic: Picture):
    x0, y0, x1, y1 = WALL
    out = group(rect(0, 0, 750, 1000, fill=INK))
    out.add(rect(x0, y0, x1 - x0, y1 - y0, fill=linear(pic, 0, 0, 0, y1,
                                                      [(0, floor02.RESTROOM_TILE.shadow),
                                                       (1, floor02.RESTROOM_TILE.base)])))
    grout = group(stroke=floor02.GROUT, stroke_width=2, opacity=0.7)
    for k in range(1, (x1 - x0) // TILE + 1):
        grout.add(line(x0 + k * TILE, y0, x0 + k * TILE, y1))
    for k in range(1, (y1 - y0) // TILE + 1):
        grout.add(line(x0, y1 - k * TILE, x1, y1 - k * TILE))
    out.add(grout)
    # The floor at the wall's foot, seen from above.
    out.add(polygon([(x0, y1), (x1, y1), (750, 1000), (0, 1000)],
                    fill=linear(pic, 0, y1, 0, 1000, [(0, floor02.RESTROOM_FLOOR.shadow),
                                                      (1, floor02.RESTROOM_FLOOR.base)])))
    for k in range(1, 6):
        fy = y1 + (1000 - y1) * (k / 6) ** 1.4
        out.add(line(0, fy, 750, fy, stroke=INK, stroke_width=1.4, opacity=0.5))
    # The partitions on either side, close, leaning in toward the wall.
    for near, far in ((0, x0), (750, x1)):
        panel = [(near, 0), (far, y0), (far, y1), (near, 1000)]
        out.add(polygon(panel, fill=linear(pic, near, 0, far, 0,
                                           [(0, mix(LAMINATE.shadow, INK, 0.5)),
                                            (1, LAMINATE.shadow)]), **ink()))
    # The flush pipe from the cistern down into the bowl.
    out.add(rect(365, 575, 20, 40, fill=CHROME.shadow, **ink(LINE_FINE)))
    out.add(LIGHT.contact(pic, 375, 910, 160, 26, opacity=0.6))
    return out


def vent(pic: Picture):
    x, y, w, h = VENT
    out = group(LIGHT.contact(pic, x + w / 2 + 8, y + h / 2 + 10, w * 0.5, h * 0.5, opacity=0.3))
    out.add(vent_grille(pic, x, y, w, h, slats=8, light=lit(x, y), weight=2))
    for bx, by in BOLTS:
        out.add(circle(bx, by, 6, fill=mix(CHROME.shadow, "#6b4a33", 0.4),
                       **ink(LINE_FINE * 0.8)))
    return out


def toilet(pic: Picture, lid: bool, with_candle: bool):
    x, y, w, h = CISTERN
    out = group(toilet_bowl(pic, *BOWL, light=lit(375, 600), weight=2.5))
    out.add(LIGHT.contact(pic, x + w / 2, y + h + 4, w * 0.5, 12, opacity=0.5))
    out.add(cistern(pic, P, x, y, w, h, depth=CISTERN_DEPTH, lid=lid, light=lit(375, y),
                    weight=2.5))
    if not lid and with_candle:
        out.add(candle_stub(pic, *CANDLE, light=lit(375, y), weight=2))
    return out


def scene(pic: Picture, lid: bool = False, with_candle: bool = False):
    return group(walls(pic), vent(pic), toilet(pic, lid, with_candle))

