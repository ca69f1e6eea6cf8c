"""spare011, the maintenance hatch close up (a close-up popup of bg_game02_04): the steel cover
in its frame on the stair hall's wall, held by a bolt above and one below (pictures of their
own, object030a, over the cover's holes); with it off, the dark recess behind with its pipes
and, lying in it, the doorknob.

States: cover, knob (in the recess).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, STEEL, mix
from ..room.walls import wall
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import Picture, group, line, rect
from ..things.bolts import bolt_hole
from ..things.knobs import doorknob
from ..things.tools import rod
from ..ui.frames import closeup_frame
from . import floor02

LIGHT = Light(source=(300, -160), colour=floor02.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

FRAME = (118, 84, 444, 512)
OPENING = (176, 214, 328, 252)
COVER = (140, 100, 400, 480)
BOLTS = ((340, 155), (340, 525))
KNOB = ((290, 364), 138, -14)   # the ball's centre, from it to the spindle's end, the spindle's turn
PULL = (300, 330, 80, 22)                    # the cover's finger pull


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def hall_wall(pic: Picture):
    w, h = CLOSEUP
    return wall(pic, 0, 0, w, h, paint=floor02.WALL, lower=floor02.DADO, dado=0.88, peel=0.5,
                seed="spare011")


def hatch_frame(pic: Picture):
    x, y, w, h = FRAME
    out = group(rect(x + 10, y + 14, w, h, fill=INK, opacity=0.35))
    out.add(form(pic, rect(x, y, w, h, r=4), STEEL, light=lit(x, y), shadow=6, highlight=2))
    ox, oy, ow, oh = OPENING
    out.add(rect(ox, oy, ow, oh, fill=INK, **ink()))
    out.add(rect(ox, oy, ow, oh, fill=linear(pic, 0, oy, 0, oy + oh,
                                             [(0, INK), (1, mix(STEEL.shadow, INK, 0.4))])))
    # The pipes and a cable run across the back of the recess, the ledge it ends on.
    for k, py in enumerate((oy + 40, oy + 74)):
        out.add(rod(f"M{ox - 4} {py} H{ox + ow + 4}", 16 - k * 4, CHROME, light=(0, -1)))
    out.add(line(ox, oy + 112, ox + ow, oy + 124, stroke="#2a2f34", stroke_width=7))
    out.add(rect(ox, oy + oh - 40, ow, 40, fill=mix(STEEL.shadow, INK, 0.25)))
    for bx, by in BOLTS:
        out.add(bolt_hole(bx, by, floor02.BOLT_RADIUS))
    return out


def cover_plate(pic: Picture):
    x, y, w, h = COVER
    out = group(rect(x + 8, y + 10, w, h, fill=INK, opacity=0.35))
    out.add(form(pic, rect(x, y, w, h, r=6), STEEL, light=lit(x, y), shadow=8, highlight=3))
    out.add(rect(x + 26, y + 100, w - 52, h - 200, r=4, fill="none", stroke=STEEL.shadow,
                 stroke_width=4, opacity=0.8))
    px, py, pw, ph = PULL
    out.add(rect(px, py, pw, ph, r=ph / 2, fill=INK, opacity=0.75))
    out.add(rect(px + 4, py + 3, pw - 8, 4, r=2, fill=STEEL.light, opacity=0.5))
    for bx, by in BOLTS:
        out.add(bolt_hole(bx, by, floor02.BOLT_RADIUS))
    return out


def scene(pic: Picture, cover: bool = False, knob: bool = False):
    out = group(hall_wall(pic), hatch_frame(pic))
    if knob:
        (kx, ky), length, angle = KNOB
        out.add(doorknob(pic, kx, ky, length, angle=angle, light=lit(kx, ky), weight=2.5))
    if cover:
        out.add(cover_plate(pic))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
