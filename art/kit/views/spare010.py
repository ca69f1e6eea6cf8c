"""spare010, the restroom door close up (a close-up popup of bg_game02_01): the door in its
steel frame on the corridor wall, the restroom's sign on it, and where its knob should be only a
rose with a square hole; fitted, the brass knob. Opened, it leaves the doorway on the dark
restroom's tiles.

States: door "closed" / "open"; knob (fitted) or the square hole.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, CHROME, INK
from ..room.tile_grids import tile_grid
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, polygon, rect, url
from ..things.signs import restroom_sign
from ..ui.frames import closeup_frame
from ..room.walls import wall
from . import floor02

LIGHT = Light(source=(420, -160), colour=floor02.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

FRAME = (150, 18, 380, 642)          # the steel frame round the door, its foot on the floor
LEAF = (176, 40, 328, 620)           # the leaf in it
KNOB = (458, 350)                    # the rose's centre
FLOOR_Y = 660


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def corridor_wall(pic: Picture):
    w, h = CLOSEUP
    out = group(wall(pic, 0, 0, w, FLOOR_Y, paint=floor02.WALL, lower=floor02.DADO, dado=0.6,
                     peel=0.5, seed="spare010"))
    out.add(rect(0, FLOOR_Y, w, h - FLOOR_Y, fill=floor02.FLOOR.shadow))
    return out


def doorway(pic: Picture):
    """The restroom beyond the open door: its tiles in the dark, a glimmer of the basin."""
    x, y, w, h = LEAF
    clip = url(pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i)))
    out = group(clip_path=clip)
    out.add(tile_grid(pic, x, y, w, h, 60, floor02.RESTROOM_TILE, grout=floor02.GROUT,
                      offset=(14, 8), seed="beyond"))
    out.add(rect(x, y, w, h, fill=linear(pic, x, 0, x + w, 0, [(0, INK, 0.9), (1, INK, 0.55)])))
    out.add(rect(x, y + h * 0.78, w, h * 0.22, fill=INK, opacity=0.5))
    return out


def leaf(pic: Picture, knob: bool):
    x, y, w, h = LEAF
    light = lit(x + w / 2, y)
    out = group(form(pic, rect(x, y, w, h, r=2), floor02.CUPBOARD, light=light, shadow=10,
                     highlight=3))
    out.add(rect(x + w * 0.14, y + h * 0.46, w * 0.72, h * 0.42, r=3, fill="none",
                 stroke=floor02.CUPBOARD.shadow, stroke_width=4, opacity=0.8))
    out.add(rect(x + 6, y + h * 0.91, w - 12, h * 0.07, fill=CHROME.shadow, **ink(LINE_FINE)))
    out.add(restroom_sign(pic, x + w / 2 - 66, y + h * 0.12, 132, 80, light=light, weight=2.5))
    for hy in (y + h * 0.1, y + h * 0.86):
        out.add(form(pic, rect(x - 8, hy, 16, 44, r=3), CHROME, light=light, shadow=3,
                     highlight=1.5, line=LINE_FINE))
    kx, ky = KNOB
    out.add(form(pic, circle(kx, ky, 30), CHROME, light=light, shadow=4, highlight=2))
    if knob:
        out.add(circle(kx + 4, ky + 6, 24, fill=INK, opacity=0.45))
        out.add(form(pic, circle(kx, ky, 22), BRASS, light=light, shadow=6, highlight=3))
        out.add(circle(kx - 7, ky - 8, 5, fill="#ffffff", opacity=0.45))
    else:
        out.add(circle(kx, ky, 13, fill=CHROME.shadow, **ink(LINE_FINE)))
        out.add(polygon([(kx - 6, ky - 6), (kx + 6, ky - 6), (kx + 6, ky + 6), (kx - 6, ky + 6)],
                        fill=INK))
    # A keyhole under it, for a key long lost.
    out.add(circle(kx, ky + 62, 5, fill=INK))
    out.add(rect(kx - 2.5, ky + 62, 5, 12, fill=INK))
    return out


def scene(pic: Picture, door: str = "open", knob: bool = True):
    fx, fy, fw, fh = FRAME
    out = group(corridor_wall(pic))
    out.add(LIGHT.shadow(pic, [(fx, fy + fh), (fx + fw, fy + fh), (fx + fw, fy), (fx, fy)],
                         length=22, opacity=0.35))
    out.add(form(pic, rect(fx, fy, fw, fh), CHROME, light=lit(fx, fy), shadow=8, highlight=3))
    out.add(rect(LEAF[0] - 4, LEAF[1] - 4, LEAF[2] + 8, LEAF[3] + 4, fill=INK))
    out.add(doorway(pic) if door == "open" else leaf(pic, knob))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
