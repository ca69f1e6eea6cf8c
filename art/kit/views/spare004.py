"""spare004, the washbasin close up (a close-up popup of bg_game02_03): the clouded mirror on the
tiled wall, the old tap under it with its cross-head, the cracked basin below. Turned on, the
tap runs hot: the water falls into the bowl and its steam fogs the mirror, and in the fog the
digits a finger once wrote on the glass show clear: 8 1 0 6 (the clue of the cupboard's
keypad, gimmick003).

States: water (the tap's picture: the stream and the steam, laid over the shut tap).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import radial
from ..palette import INK
from ..room.tile_grids import tile_grid
from ..room.washbasins import basin, mirror, sink_pipes, wall_tap, water_stream
from ..sizes import CLOSEUP
from ..svg import El, Picture, ellipse, group, rect, url
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(340, -80), colour=floor02.TUBE, reach=950, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

MIRROR = (170, 40, 340, 240)
GLASS = (184, 54, 312, 212)                  # the mirror's glass inside its frame
TAP = (340, 340, 112)                        # the cross-head's centre, its size
SPOUT = (340, 446)                           # where the water leaves the spout
BASIN = (100, 520, 480, 104, 92)             # front face x, y, w, h and the rim's depth
BOWL_HIT = 500                               # where the stream meets the bowl
CODE = "8106"


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def wall(pic: Picture):
    w, h = CLOSEUP
    return group(tile_grid(pic, 0, 0, w, h, 84, floor02.RESTROOM_TILE, grout=floor02.GROUT,
                           offset=(12, 30), seed="spare004"))


def fixtures(pic: Picture):
    out = group(sink_pipes(pic, 340, BASIN[1] + BASIN[3] - 10, 660, 70, light=lit(340, 600)))
    mx, my, mw, mh = MIRROR
    out.add(group(rect(mx + 10, my + 12, mw, mh, fill=INK, opacity=0.35)))
    out.add(mirror(pic, mx, my, mw, mh, seed="spare004", light=lit(mx, my)))
    cx, cy, size = TAP
    out.add(wall_tap(pic, cx, cy, size, light=lit(cx, cy)))
    x, y, w, h, top = BASIN
    out.add(LIGHT.contact(pic, x + w / 2, y + h + 14, w * 0.48, 18, opacity=0.5))
    out.add(basin(pic, x, y, w, h, top, seed="spare004", light=lit(x + w / 2, y)))
    return out


def steam_mask(pic: Picture) -> str:
    """The fog's mask: the whole glass but the strokes of the digits, wiped clear."""
    gx, gy, gw, gh = GLASS
    height = 84
    digits = stroke_text(CODE, gx + gw / 2, gy + (gh - height) / 2 + 8, height, colour="#000000",
                         weight=13, hand=11, anchor="middle")
    return url(pic.define_new("mask", lambda i: El(
        "mask", rect(gx, gy, gw, gh, fill="#ffffff"), digits, id=i,
        maskUnits="userSpaceOnUse", x=str(gx), y=str(gy), width=str(gw), height=str(gh))))


def running_water(pic: Picture):
    """The tap's picture when it runs: the steam fogging the glass round the clear digits,
    wisps rising from the bowl, the stream falling into it."""
    gx, gy, gw, gh = GLASS
    out = group(rect(gx, gy, gw, gh, fill="#e3ebe8", opacity=0.72, mask=steam_mask(pic)))
    out.add(rect(gx, gy, gw, gh, fill=radial(pic, gx + gw / 2, gy + gh, gw * 0.7,
                                             [(0, "#ffffff", 0.25), (1, "#ffffff", 0)]),
                 mask=steam_mask(pic)))
    for cx, cy, rx, ry in ((300, 470, 60, 26), (390, 452, 50, 22), (345, 420, 70, 24)):
        out.add(ellipse(cx, cy, rx, ry, fill=radial(pic, cx, cy, rx,
                                                     [(0, "#e3ebe8", 0.35), (1, "#e3ebe8", 0)],
                                                     ry=ry)))
    sx, sy = SPOUT
    out.add(water_stream(pic, sx, sy, BOWL_HIT, 12))
    return out


def scene(pic: Picture, water: bool = False):
    return group(wall(pic), fixtures(pic), running_water(pic) if water else None)


def frame(pic: Picture):
    return closeup_frame(pic)
