"""bg_game03_06, the second floor's east hall: the fire door in its steel partition across the
back, the stairs up behind it; the door of room 203 in the left wall; on the right wall the
shutter control panel with its three red lamps and, below it, the nurse-call board with its
rows of buttons and its small key box. A tube on the ceiling lights it.

States (the background: both doors open): door203 "closed" / "open"; fire_door "closed" /
"open".
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..palette import BRASS, CHROME, ENAMEL, INK, SIGNAL, STEEL, tone
from ..perspective import Perspective
from ..room.double_doors import double_door, double_door_opening
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.side_walls import face_point, side_wall_box, side_wall_door
from ..room.stairs import stairs_up
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, polygon, rect
from . import floor03

S = floor03.SPACE
WALL_X = 1.37
Z_BACK = 5.2
Z_NEAR = 2.0
BACK = (*S.point(-WALL_X, S.ceiling, Z_BACK), *S.point(WALL_X, 0, Z_BACK))
LIGHT = Light(source=(370, 100), colour=floor03.TUBE, reach=950, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

LEFT = S.side_wall(-WALL_X, Z_NEAR, Z_BACK)
RIGHT = S.side_wall(WALL_X, Z_NEAR, Z_BACK)
PARTITION = (260, BACK[1], 230, BACK[3] - BACK[1])   # the fire door's steel partition
FIRE_DOOR = (272, 292, 206, BACK[3] - 292)
DOOR = (2.62, 4.2, 2.15)               # room 203: z from, z to, head height
PANEL = (3.1, 4.55, 1.22, 2.08)        # the shutter panel: z from, z to, foot, top
BOARD = (2.72, 4.55, 0.32, 0.9)        # the nurse-call board
PROUD = 0.07


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def u_of(z: float) -> float:
    return (z - Z_NEAR) / (Z_BACK - Z_NEAR)


def v_of(h: float) -> float:
    return h / S.ceiling


def hall(pic: Picture):
    out = group(room_shell(pic, BACK, Perspective(), paint=floor03.WARD_WALL,
                           lower=floor03.WARD_DADO, dado=0.62, floor=floor03.LINO,
                           floor_second=floor03.LINO_SECOND, tiles_across=6, tiles_deep=7,
                           peel=0.45, glazed=False, side_shade=0.5, seed="east-hall"))
    out.add(LIGHT.pool(pic, 375, 700, 300, 90, opacity=0.12))
    out.add(tube_light(pic, 295, 74, 160, glow=0.8, light=(0, 1)))
    return out


def stairwell(pic: Picture):
    """Beyond the fire door: the flight up to the third floor, lit faintly from above."""
    ox, oy, ow, oh = double_door_opening(*FIRE_DOOR)
    out = group(rect(ox, oy, ow, oh, fill=INK))
    out.add(stairs_up(pic, Perspective(), ox + 14, ox + ow - 14, oy + oh - 2, steps=16,
                      stone=tone("#4d5756"), rail=STEEL))
    out.add(rect(ox, oy, ow, 40, fill=floor03.TUBE, opacity=0.06))
    return out


def partition(pic: Picture, state: str):
    x, y, w, h = PARTITION
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=20,
                             opacity=0.3))
    out.add(form(pic, rect(x, y, w, h), floor03.STEEL_DARK, light=lit(x + w / 2, y + h / 2),
                 shadow=4, highlight=2))
    for k in range(1, 4):
        out.add(line(x + 6, y + k * 26, x + w - 6, y + k * 26, stroke=INK, stroke_width=1.2,
                     opacity=0.45))
    # The exit pictogram over the doors: a figure running for a doorway, on green, unlit.
    sx, sy, sw, sh = x + w / 2 - 34, y + 42, 68, 28
    out.add(rect(sx, sy, sw, sh, r=2, fill="#2f5a46", **ink(LINE_FINE)))
    out.add(rect(sx + sw - 20, sy + 5, 14, 18, fill="#a9d2b9"))
    out.add(circle(sx + 22, sy + 8, 3.2, fill="#a9d2b9"))
    out.add(polygon([(sx + 20, sy + 11), (sx + 26, sy + 12), (sx + 32, sy + 19),
                     (sx + 28, sy + 20), (sx + 25, sy + 16), (sx + 24, sy + 24),
                     (sx + 19, sy + 24), (sx + 21, sy + 17), (sx + 14, sy + 18),
                     (sx + 15, sy + 15)], fill="#a9d2b9"))
    out.add(double_door(pic, *FIRE_DOOR, state=state, style="fire", leaf=floor03.FIRE_DOOR,
                        frame=CHROME, beyond=stairwell(pic) if state == "open" else None,
                        keyhole=True, light=lit(375, 420)))
    return out


def room_203(pic: Picture):
    """Room 203 through its open door: dark wood and old plaster, a lamp's glow."""
    out = group(rect(0, 150, 240, 600, fill=floor03.STUDY_WALL.shadow))
    for k in range(5):
        out.add(rect(40 + k * 36, 230, 20, 330, fill=floor03.SHELF_WOOD.shadow, opacity=0.5))
    out.add(rect(0, 560, 240, 200, fill=floor03.BOARDS_SECOND.shadow))
    out.add(rect(0, 150, 240, 600, fill=INK, opacity=0.3))
    return out


def door(pic: Picture, state: str):
    z0, z1, head = DOOR
    return side_wall_door(pic, LEFT, u_of(z0), u_of(z1), v_of(head), state=state,
                     leaf=floor03.WARD_DOOR, frame=CHROME, window=True, beyond=room_203(pic),
                     light=lit(140, 400))


def room_plate(pic: Picture):
    """The room's number on a plate beside the door, toward the eye."""
    x, y = LEFT.point(u_of(2.42), v_of(1.62))
    out = group(form(pic, rect(x - 26, y - 14, 52, 28, r=3), tone("#c9c2ad"), light=lit(x, y),
                     shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(stroke_text("203", x, y - 8, 16, colour="#2a3340", weight=2.6, anchor="middle"))
    return out


def panel(pic: Picture):
    """The shutter control panel: a grey steel box, three keyholes, a red lamp over each."""
    z0, z1, foot, top = PANEL
    box = side_wall_box(pic, RIGHT, u_of(z0), v_of(foot), u_of(z1), v_of(top), proud=PROUD,
                   tone=ENAMEL, light=lit(600, 340))
    out = group(box["group"])
    for k in range(3):
        z = z0 + (z1 - z0) * (0.22 + 0.28 * k)
        lamp = face_point(RIGHT, u_of(z), v_of(foot + (top - foot) * 0.72), PROUD)
        hole = face_point(RIGHT, u_of(z), v_of(foot + (top - foot) * 0.4), PROUD)
        r = S.scale(z) * 0.035
        out.add(circle(*lamp, r, fill=SIGNAL.base, **ink(LINE_FINE * 0.8)))
        out.add(circle(lamp[0] - r * 0.3, lamp[1] - r * 0.3, r * 0.35, fill="#ffffff",
                       opacity=0.5))
        out.add(group(circle(*hole, r * 1.1, fill=CHROME.base, **ink(LINE_FINE * 0.8)),
                      line(hole[0], hole[1] - r * 0.6, hole[0], hole[1] + r * 0.6, stroke=INK,
                           stroke_width=2)))
    return out


def call_board(pic: Picture):
    """The nurse-call board: seventeen round buttons in rows of six, six and five, and the
    small locked key box at its far end."""
    z0, z1, foot, top = BOARD
    box = side_wall_box(pic, RIGHT, u_of(z0), v_of(foot), u_of(z1), v_of(top), proud=PROUD,
                   tone=tone("#7d8a86"), light=lit(620, 540))
    out = group(box["group"])
    rows = (6, 6, 5)
    span = (z1 - z0) * 0.68
    for j, count in enumerate(rows):
        h = foot + (top - foot) * (0.78 - 0.28 * j)
        for i in range(count):
            z = z0 + (z1 - z0) * 0.06 + span * (i + 0.5) / 6
            p = face_point(RIGHT, u_of(z), v_of(h), PROUD)
            r = S.scale(z) * 0.028
            out.add(circle(*p, r, fill="#d9ddd2", **ink(LINE_FINE * 0.7)))
    kz0, kz1 = z0 + (z1 - z0) * 0.8, z0 + (z1 - z0) * 0.96
    key_box = side_wall_box(pic, RIGHT, u_of(kz0), v_of(foot + 0.08), u_of(kz1), v_of(top - 0.08),
                       proud=PROUD + 0.03, tone=STEEL, light=lit(560, 500),
                       line_weight=LINE_FINE)
    out.add(key_box["group"])
    hole = face_point(RIGHT, u_of((kz0 + kz1) / 2), v_of((foot + top) / 2), PROUD + 0.03)
    out.add(circle(*hole, 2.5, fill=BRASS.base, **ink(1)))
    return out


def scene(pic: Picture, door203_state: str = "open", fire_door_state: str = "open"):
    """The whole view in the given state, back to front."""
    return group(hall(pic), partition(pic, fire_door_state), door(pic, door203_state),
                 room_plate(pic), panel(pic), call_board(pic))
