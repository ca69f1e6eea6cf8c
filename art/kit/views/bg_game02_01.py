"""bg_game02_01, the first-floor corridor: straight down to the lowered shutter in its end
wall; on the left wall the restroom door under its sign, and nearer, the low cleaning cupboard
with the keypad on its left door; on the right the tall staff locker 3 near the viewer and,
further along, the shutter status board hanging from the wall on its bracket. One tube halfway
down the ceiling lights it, flickering low.

Laid out in metres (floor02.EYE): the corridor is 2.5 m wide and 2.9 m high, its end wall
4.59 m off; the locker stands 2 m off, the cupboard 1.35 m.

States (the background: everything open, taken and raised): door "closed" / "open";
shutter "down" / "up"; locker "closed" / "open", extinguisher (in it); cupboard doors
"closed" / "open", bucket and hanger (in them).
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..paint import linear, radial
from ..palette import CHROME, INK, SIGNAL
from ..room.cupboards import cupboard, cupboard_doors
from ..room.lamps import tube_light
from ..room.lockers import locker, locker_opening
from ..room.corridor_shutters import corridor_shutter, shutter_frame
from ..room.shell import room_shell
from ..room.wall_doors import wall_door
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, polygon, rect, url
from ..things.cleaning import bucket, hanger_crown, wire_hanger
from ..things.extinguishers import extinguisher
from ..things.notes import scrawl
from ..things.signs import bracket, restroom_sign
from ..things.tools import rod
from . import floor02

E = floor02.EYE
P = E.persp
HALF = 1.25                                 # the corridor's half width, metres
CEILING = 2.9
END_Z = E.z_at_floor(570)                   # the end wall, 4.59 m off
END = (*E.point(-HALF, CEILING, END_Z)[:2], *E.point(HALF, 0, END_Z))
OPENING = (280, 240, 190, 330)              # the shutter's opening in the end wall
HOUSING = 26
LIGHT = Light(source=(375, 96), colour=floor02.TUBE, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor02.GRAIN, vignette=floor02.VIGNETTE)

DOOR_WALL = E.wall(-HALF, 2.3, 3.3, 2.1)    # the restroom door: u 0..1 is its leaf
SIGN = E.front(-HALF + 0.08, 2.24, 2.75, 0.3, 0.2)
CUPBOARD = (0, 600, 260, 380)
CUPBOARD_DEPTH = 1.795 / 1.345              # 0.45 m deep at 1.345 m off
SHELF = 0.62
LOCKER = (590, 150, 150, 640)
LOCKER_DEPTH = 2.35 / 2.0
BOARD = E.front(0.55, 1.45, 3.4, 0.5, 0.65)  # the status board on its bracket
RAIL_H = 0.9                                # the handrails along both walls


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def shell(pic: Picture):
    out = group(room_shell(pic, END, P, paint=floor02.WALL, lower=floor02.DADO, dado=0.58,
                           floor=floor02.FLOOR, floor_second=floor02.FLOOR_SECOND,
                           tiles_across=5, tiles_deep=9, peel=0.35, glazed=False,
                           side_shade=0.5, seed="corridor1f"))
    # Handrails along both walls, the left one broken by the door.
    for side in (-1, 1):
        far = E.point(side * HALF, RAIL_H, END_Z)
        near = P.ray_to_frame(far)
        if side < 0:
            a, b = E.point(-HALF, RAIL_H, 3.42), E.point(-HALF, RAIL_H, 2.18)
            for p, q in ((far, a), (b, near)):
                out.add(rod(f"M{p[0]} {p[1]} L{q[0]} {q[1]}", 6, CHROME, light=(0, -1)))
        else:
            out.add(rod(f"M{far[0]} {far[1]} L{near[0]} {near[1]}", 6, CHROME, light=(0, -1)))
    out.add(LIGHT.pool(pic, 375, 640, 240, 70, opacity=0.12))
    out.add(tube_light(pic, 262, 66, 226, glow=0.55, light=(0, 1)))
    return out


def beyond_shutter(pic: Picture):
    """What the raised shutter opens on: the corridor going on to the lobby, dark, a cold
    glow of the night through the entrance glass at its far end."""
    x, y, w, h = OPENING
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    out = group(clip_path=url(clip))
    far_z = 11.0
    half = (x + w - 375) / E.scale(END_Z)
    fx0, fy0 = E.point(-half, 2.6, far_z)
    fx1, fy1 = E.point(half, 0, far_z)
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, INK), (1, "#1c2426")])))
    out.add(polygon([(x, y + h), (x + w, y + h), (fx1, fy1), (fx0, fy1)],
                    fill=linear(pic, 0, fy1, 0, y + h, [(0, "#26303a"), (1, "#181e22")])))
    for k in range(1, 5):
        z = END_Z + (far_z - END_Z) * k / 5
        (ax, zy), (bx, _) = E.point(-half, 0, z), E.point(half, 0, z)
        out.add(line(ax, zy, bx, zy, stroke=INK, stroke_width=1.2, opacity=0.6))
    out.add(rect(fx0, fy0, fx1 - fx0, fy1 - fy0, fill=linear(pic, 0, fy0, 0, fy1,
                                                             [(0, "#2c3a48"), (1, "#3a4a58")])))
    out.add(rect(fx0 - 30, fy0 - 20, fx1 - fx0 + 60, fy1 - fy0 + 40, fill=floor02.MOON,
                 opacity=0.12, filter=blur(pic, 12)))
    out.add(rect(x, y, w, h, fill=radial(pic, 375, 470, 160,
                                         [(0, INK, 0), (1, INK, 0.55)])))
    return out


def end_wall(pic: Picture, shutter: str):
    x, y, w, h = OPENING
    out = group(rect(x, y, w, h, fill=INK))
    if shutter == "up":
        out.add(beyond_shutter(pic))
    else:
        out.add(corridor_shutter(pic, x, y, w, h, slat=13, metal=floor02.SHUTTER, rust=0.5,
                               seed="shutter1f", light=lit(375, y)))
    if shutter == "up":
        out.add(rect(x + 2, y, w - 4, 9, fill=floor02.SHUTTER.shadow, **ink(LINE_FINE)))
    out.add(shutter_frame(pic, x, y, w, h, HOUSING, metal=floor02.SHUTTER, light=lit(375, y)))
    return out


def restroom_door(pic: Picture, state: str):
    out = group()
    sx, sy, sw, sh = SIGN
    out.add(bracket(pic, E.point(-HALF, 2.4, 2.75)[0], sy + sh * 0.1, sx + sw * 0.9,
                    light=lit(sx, sy)))
    out.add(wall_door(pic, DOOR_WALL, 0, 1, 1, state=state, knob="hole",
                      leaf=floor02.CUPBOARD, frame=CHROME, knob_v=0.43))
    out.add(restroom_sign(pic, sx, sy, sw, sh, light=lit(sx, sy)))
    return out


def status_board(pic: Picture):
    """The shutter status board, frontal on its bracket: three red lamps in a row, a note
    taped under them."""
    x, y, w, h = BOARD
    wall_x = E.point(HALF, 2.0, 3.4)[0]
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)],
                             length=16, opacity=0.35))
    out.add(bracket(pic, x + w * 0.9, y + h * 0.12, wall_x, light=lit(x, y)))
    out.add(form(pic, rect(x, y, w, h, r=3), floor02.LOCKER, light=lit(x, y), shadow=4,
                 highlight=1.5))
    out.add(rect(x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.42, r=2, fill=INK, opacity=0.85))
    for k in range(3):
        cx = x + w * (0.24 + k * 0.26)
        cy = y + h * 0.33
        out.add(circle(cx, cy, w * 0.085, fill=CHROME.shadow, **ink(LINE_FINE * 0.6)))
        out.add(circle(cx, cy, w * 0.062, fill=SIGNAL.light))
        out.add(circle(cx, cy, w * 0.16, fill=SIGNAL.light, opacity=0.18, filter=blur(pic, 3)))
    out.add(rect(x + w * 0.2, y + h * 0.62, w * 0.6, h * 0.28, fill=floor02.NOTE, **ink(1)))
    out.add(scrawl(x + w * 0.26, y + h * 0.74, w * 0.46, seed="board", size=3))
    return out


def staff_locker(pic: Picture, state: str, with_extinguisher: bool):
    x, y, w, h = LOCKER
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.62, 12, opacity=0.6))
    out.add(locker(pic, P, x, y, w, h, depth=LOCKER_DEPTH, state=state, metal=floor02.LOCKER,
                   light=lit(x + w / 2, y + h / 2)))
    if state == "open" and with_extinguisher:
        out.add(extinguisher(pic, *EXTINGUISHER, light=lit(x + w / 2, y + h / 2), weight=2))
    return out


def locker_inside_floor() -> float:
    return sum(locker_opening(*LOCKER)[1::2])


EXTINGUISHER = (626, 568, 96, locker_inside_floor() - 568 - 6)


def cleaning_cupboard(pic: Picture, left: str, right: str, with_bucket: bool,
                      with_hanger: bool):
    x, y, w, h = CUPBOARD
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.7, 14, opacity=0.6))
    out.add(cupboard(pic, P, x, y, w, h, depth=CUPBOARD_DEPTH, left=left, right=right,
                     tone=floor02.CUPBOARD, keypad_on="left", shelf=SHELF,
                     light=lit(x + w, y)))
    light = lit(x + w / 2, y + h / 2)
    if left == "open" and with_bucket:
        out.add(bucket(pic, *BUCKET, light=light, weight=2.2))
    if right == "open" and with_hanger:
        px, py = hanger_crown(*HANGER)
        out.add(line(px, py - 16, px, py, stroke=CHROME.shadow, stroke_width=3))
        out.add(wire_hanger(pic, *HANGER, light=light, weight=2))
    return out


_LEFT_DOOR, _RIGHT_DOOR = cupboard_doors(*CUPBOARD)
BUCKET = (24, _LEFT_DOOR[1] + _LEFT_DOOR[3] - 112, 92, 104)
HANGER = (_RIGHT_DOOR[0] + _RIGHT_DOOR[2] / 2,
          _RIGHT_DOOR[1] + _RIGHT_DOOR[3] * (1 - SHELF) + 46, 100)   # its neck, its width


def scene(pic: Picture, door_state: str = "open", shutter: str = "up",
          locker_state: str = "open", with_extinguisher: bool = False,
          left_door: str = "open", right_door: str = "open", with_bucket: bool = False,
          with_hanger: bool = False):
    return group(shell(pic), end_wall(pic, shutter), restroom_door(pic, door_state),
                 status_board(pic), staff_locker(pic, locker_state, with_extinguisher),
                 cleaning_cupboard(pic, left_door, right_door, with_bucket, with_hanger))
