"""spare012, the vent grille close up (a close-up popup of bg_game02_03a): the louvred grille on
the stall's tiles, bolted at its four corners (the bolts are pictures of their own, object030a,
over the grille's holes); off, the dark duct behind it and, lying in it, the second-floor
shutter key.

States: grille, key (in the duct).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import INK
from ..room.tile_grids import tile_grid
from ..room.vents import vent_duct, vent_grille
from ..sizes import CLOSEUP
from ..svg import Picture, group, rect
from ..things.bolts import bolt_hole
from ..things.panel_keys import panel_key
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(260, -180), colour=floor02.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

DUCT = (220, 220, 240, 240)
GRILLE = (120, 120, 440, 440)
BOLTS = ((180, 180), (500, 180), (180, 500), (500, 500))
KEY = ((292, 352), 120, -12)                 # the head's centre, its length, its turn


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def scene(pic: Picture, grille: bool = False, key: bool = False):
    w, h = CLOSEUP
    out = group(tile_grid(pic, 0, 0, w, h, 110, floor02.RESTROOM_TILE, grout=floor02.GROUT,
                          offset=(-20, -10), seed="spare012"))
    out.add(vent_duct(pic, *DUCT, light=lit(340, 220)))
    for bx, by in BOLTS:
        out.add(bolt_hole(bx, by, floor02.BOLT_RADIUS))
    if key:
        (kx, ky), length, angle = KEY
        out.add(panel_key(pic, kx, ky, length, "2F", angle=angle, light=lit(kx, ky), weight=2.5))
    if grille:
        x, y, gw, gh = GRILLE
        out.add(rect(x + 8, y + 10, gw, gh, fill=INK, opacity=0.35))
        out.add(vent_grille(pic, x, y, gw, gh, slats=10, light=lit(x, y)))
        for bx, by in BOLTS:
            out.add(bolt_hole(bx, by, floor02.BOLT_RADIUS))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
