"""bg_game02_03, the first-floor restroom, its tiled back wall seen straight on: on the left the
cracked washbasin under its mirror and the sickly tube over it, the pipes beneath it going
into the wall and, far behind them on the floor, the glint of a key; on the right the stall's
partition and door; the half-dried pool of blood on the tiles between. The tube over the
mirror lights it.

Laid out in metres (floor02.EYE): the back wall is 2.3 m off, the room 2.7 m wide.

States (the background: the pool washed away, the key taken): pool, key.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, SIGNAL
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.stalls import stall_front
from ..room.washbasins import basin, mirror, sink_pipes, wall_tap
from ..style import form
from ..svg import Picture, group, rect
from ..things.keys import key
from ..things.stains import blood_pool, washed_patch
from ..things.tools import glint
from . import floor02

E = floor02.EYE
P = E.persp
HALF = 1.35
CEILING = 2.75
BACK_Z = 2.3
BACK = (*E.point(-HALF, CEILING, BACK_Z)[:2], *E.point(HALF, 0, BACK_Z))
LIGHT = Light(source=(187, 214), colour=floor02.TUBE, reach=820, strength=0.24)
FINISH = ViewFinish(LIGHT, grain=floor02.GRAIN, vignette=floor02.VIGNETTE)

SINK_X = -0.72                                   # the basin's middle, metres to the side
MIRROR = E.front(SINK_X - 0.31, 1.35, BACK_Z, 0.62, 0.55)
TUBE = E.front(SINK_X - 0.26, 1.98, BACK_Z, 0.52, 0.08)
BASIN_FRONT = E.front(SINK_X - 0.28, 0.7, 1.88, 0.56, 0.16)
BASIN_TOP = BASIN_FRONT[1] - E.point(0, 0.86, BACK_Z)[1]
TAP = (E.point(SINK_X, 1.02, BACK_Z), 34)
PIPES = (E.point(SINK_X, 0.66, 2.1), E.point(0, 0.3, BACK_Z)[1], 44)
KEY = ((192, 728), 30, -8)                       # far behind the trap, on the floor
PARTITION = E.front(0.25, 0.12, BACK_Z, HALF - 0.25, 2.03)
STALL_DOOR = E.front(0.37, 0.15, BACK_Z, 0.82, 1.95)
POOL = (430, 822, 116, 56)                       # centre, half width, half depth


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor02.WALL, lower=floor02.RESTROOM_TILE,
                           dado=0.36, floor=floor02.RESTROOM_FLOOR,
                           floor_second=floor02.FLOOR_SECOND, tiles_across=12, tiles_deep=6,
                           peel=0.4, seed="restroom"))
    # A paper towel box, empty, between the basin and the stall.
    tx, ty, tw, th = E.front(-0.05, 1.2, BACK_Z, 0.24, 0.32)
    out.add(form(pic, rect(tx, ty, tw, th, r=3), CHROME, light=lit(tx, ty), shadow=4,
                 highlight=1.5))
    out.add(rect(tx + tw * 0.2, ty + th * 0.82, tw * 0.6, th * 0.06, fill=INK))
    out.add(LIGHT.pool(pic, 240, 780, 260, 70, opacity=0.1))
    return out


def stall(pic: Picture):
    x, y, w, h = PARTITION
    # Over the partition, the dark of the stall's far side.
    top = BACK[1]
    out = group(rect(x, top, w, y - top, fill=linear(pic, 0, top, 0, y,
                                                     [(0, INK), (1, "#1b2222")])))
    out.add(LIGHT.contact(pic, x + w / 2, y + h + 6, w * 0.6, 10, opacity=0.5))
    out.add(stall_front(pic, x, y, w, h, STALL_DOOR, light=lit(x + w / 2, y + h / 2)))
    for fx in (x + 16, x + w - 30):
        out.add(rect(fx, y + h, 14, E.point(0, 0, BACK_Z)[1] - y - h, fill=CHROME.shadow))
    return out


def washbasin(pic: Picture, with_key: bool):
    out = group()
    tx, ty, tw, th = TUBE
    # Its halo as a gradient: a blurred one would be cut short at the basin's picture.
    out.add(LIGHT.pool(pic, tx + tw / 2, ty + 10, tw * 0.8, 46, opacity=0.3))
    out.add(tube_light(pic, tx, ty - 10, tw, glow=0, light=(0, 1)))
    mx, my, mw, mh = MIRROR
    out.add(mirror(pic, mx, my, mw, mh, seed="restroom", light=lit(mx, my + mh)))
    (px, py), wall_y, size = PIPES
    (kx, ky), length, angle = KEY
    x, y, w, h = BASIN_FRONT
    # The dark under the basin, where the wall meets the floor.
    out.add(LIGHT.contact(pic, x + w / 2, (y + h + E.point(0, 0, BACK_Z)[1]) / 2, w * 0.62,
                          (E.point(0, 0, BACK_Z)[1] - y - h) * 0.62, opacity=0.6))
    if with_key:
        out.add(key(pic, kx, ky, length, angle=angle, kind="bit", light=(-1, -1), line=1.4))
        out.add(rect(kx - 14, ky - 5, 10, 9, r=1, fill=SIGNAL.base, stroke=INK,
                     stroke_width=1))
        out.add(glint(kx + 10, ky - 2, 24, opacity=0.9))
    out.add(sink_pipes(pic, px, py, wall_y, size, light=lit(px, py)))
    (cx, cy), tap = TAP
    out.add(wall_tap(pic, cx, cy - tap * 0.4, tap, light=lit(cx, cy), weight=2))
    out.add(LIGHT.contact(pic, x + w / 2, y + h + 8, w * 0.5, 14, opacity=0.5))
    out.add(basin(pic, x, y, w, h, BASIN_TOP, seed="restroom", light=lit(x + w / 2, y),
                  weight=2.2))
    return out


def floor_pool(pic: Picture, pool: bool):
    cx, cy, rx, ry = POOL
    if pool:
        return blood_pool(cx, cy, rx, ry, seed="restroom")
    return washed_patch(cx, cy, rx, ry, seed="restroom")


def scene(pic: Picture, pool: bool = False, with_key: bool = False):
    return group(room(pic), stall(pic), washbasin(pic, with_key), floor_pool(pic, pool))
