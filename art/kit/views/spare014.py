"""spare014, the blood pool close up (a close-up popup of bg_game02_03): the half-dried pool on
the restroom's floor tiles, seen from above, something glinting at the bottom; washed away,
the wet tiles and the letter ring that lay under it.

States: pool, ring (on the washed tiles).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import BRASS
from ..room.tile_grids import tile_grid
from ..sizes import CLOSEUP
from ..svg import Picture, ellipse, group
from ..things.rings import letter_ring
from ..things.stains import blood_pool, washed_patch
from ..things.tools import glint
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(160, -160), colour=floor02.TUBE, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

POOL = (340, 350, 190, 150)
RING = (340, 352, 48)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def scene(pic: Picture, pool: bool = False, ring: bool = False):
    w, h = CLOSEUP
    out = group(tile_grid(pic, 0, 0, w, h, 104, floor02.RESTROOM_FLOOR, grout=floor02.GROUT,
                          offset=(-30, -14), stains=0.2, seed="spare014"))
    cx, cy, rx, ry = POOL
    rcx, rcy, rr = RING
    if pool:
        out.add(blood_pool(cx, cy, rx, ry, seed="spare014", weight=2.5))
        out.add(ellipse(rcx + rr * 0.3, rcy, rr * 0.5, rr * 0.16, fill=BRASS.shadow, opacity=0.5))
        out.add(glint(rcx + rr * 0.5, rcy - 4, 34, opacity=0.9))
        return out
    out.add(washed_patch(cx, cy, rx, ry, seed="spare014"))
    if ring:
        out.add(LIGHT.contact(pic, rcx + 6, rcy + 10, rr * 1.1, rr * 0.5, opacity=0.5))
        out.add(letter_ring(pic, rcx, rcy, rr, floor02.RING_LETTERS, light=lit(rcx, rcy)))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
