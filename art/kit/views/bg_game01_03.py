"""bg_game01_03, the basement corridor: straight ahead to the stairs going up at its far end,
the dead elevator on the left wall with its maintenance log hanging on the doors, an old
toolbox on the floor, an empty gurney on the right. A tube halfway down the ceiling lights it.

States (the background: the toolbox open and empty): toolbox "closed" / "open", screwdriver
(in the open toolbox).
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import CHROME, INK, PAPER, SHEET, SLATE, STEEL, mix, tone
from ..perspective import Perspective
from ..room.beds import gurney
from ..room.chests import toolbox
from ..room.elevators import call_buttons, elevator_doors
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.stairs import stairs_up
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.tools import rod, screwdriver
from . import floor01

P = Perspective()
END = (241, 262, 509, 520)          # the corridor's far end wall
STAIRS = (310, 450)                 # the opening of the stairwell in it
LIGHT = Light(source=(375, 150), colour=floor01.TUBE, reach=900, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor01.GRAIN, vignette=floor01.VIGNETTE)

LEFT_WALL = P.side_wall((40, 200), (40, 700), 230)     # the stretch the elevator stands on
ELEVATOR = (0.08, 0.9, 0.86)                           # doors from u, to u, up to v
CLIPBOARD = (0.17, 0.33, 0.7, 0.65)                    # u0, v0, u1, v1 on the doors
TOOLBOX = (95, 862, 230, 74, 1.14)                     # front face x, y, w, h and depth
SCREWDRIVER = ((138, 842), 164, -4)
GURNEY = (462, 640, 256, 178)
BOARD = tone("#7a6348")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def corridor(pic: Picture):
    out = group(room_shell(pic, END, P, paint=floor01.CORRIDOR_WALL, lower=SLATE, dado=0.45,
                           floor=floor01.FLOOR, floor_second=floor01.FLOOR_SECOND,
                           tiles_across=4, tiles_deep=9, peel=0.6, glazed=False,
                           side_shade=0.55, seed="corridor"))
    # The stairwell through the end wall: its steps climb into the dark, a faint light above.
    x0, x1 = STAIRS
    top, bottom = END[1], END[3]
    out.add(rect(x0, top, x1 - x0, bottom - top, fill=INK))
    out.add(stairs_up(pic, P, x0, x1, bottom, steps=24, stone=tone("#4a5658"), rail=STEEL))
    out.add(group(rect(x0 + 20, top, x1 - x0 - 40, 40, fill=floor01.TUBE, opacity=0.12),
                  filter=blur(pic, 12)))
    out.add(rect(x0 - 4, top, 4, bottom - top, fill=INK))
    out.add(rect(x1, top, 4, bottom - top, fill=INK))
    # Pipes along the top of the left wall, a cable tray on the right.
    for k, y in enumerate((222, 236)):
        near = P.ray_to_frame((END[0], y))
        out.add(rod(f"M{END[0]} {y} L{near[0]} {near[1]}", 8 - k * 2, STEEL, light=(1, 1)))
    near = P.ray_to_frame((END[2], 232))
    out.add(line(END[2], 232, near[0], near[1], stroke=INK, stroke_width=10))
    out.add(line(END[2], 232, near[0], near[1], stroke=CHROME.shadow, stroke_width=6))
    out.add(LIGHT.pool(pic, 375, 640, 260, 70, opacity=0.14))
    out.add(tube_light(pic, 300, 150, 150, glow=0.9, light=(0, 1)))
    return out


def elevator(pic: Picture):
    u0, u1, v1 = ELEVATOR
    out = group(elevator_doors(pic, LEFT_WALL, u0, u1, v1))
    out.add(call_buttons(pic, LEFT_WALL, u1 + 0.12, 0.42))
    out.add(clipboard(pic))
    return out


def clipboard(pic: Picture):
    """The maintenance log hanging on the elevator doors from a nail, in the wall's
    perspective: the board, its paper, the clip, lines of writing and the row of dice."""
    u0, v0, u1, v1 = CLIPBOARD
    w = LEFT_WALL
    out = group(polygon(w.quad(u0 + 0.02, v0 - 0.02, u1 + 0.02, v1 - 0.02), fill=INK,
                        opacity=0.45, filter=blur(pic, 3)))
    out.add(polygon(w.quad(u0, v0, u1, v1), fill=BOARD.base, **ink()))
    pu0, pu1 = u0 + (u1 - u0) * 0.08, u1 - (u1 - u0) * 0.08
    out.add(polygon(w.quad(pu0, v0 + 0.02, pu1, v1 - 0.035), fill=PAPER.base,
                    **ink(LINE_FINE)))
    for k in range(6):
        v = v1 - 0.08 - k * 0.035
        a, b = w.point(pu0 + 0.04, v), w.point(pu1 - 0.05, v)
        out.add(line(a[0], a[1], b[0], b[1], stroke="#3a4450", stroke_width=1.4, opacity=0.7))
    for k in range(6):
        u = pu0 + 0.04 + k * (pu1 - pu0 - 0.08) / 6
        quad = w.quad(u, v0 + 0.07, u + 0.045, v0 + 0.1)
        out.add(polygon(quad, fill="#e8e4d6", stroke=INK, stroke_width=1))
    cu0, cu1 = u0 + (u1 - u0) * 0.3, u1 - (u1 - u0) * 0.3
    out.add(polygon(w.quad(cu0, v1 - 0.03, cu1, v1 + 0.005), fill=CHROME.base, **ink(LINE_FINE)))
    nail = w.point((u0 + u1) / 2, v1 + 0.03)
    out.add(circle(*nail, 3, fill=STEEL.shadow, **ink(LINE_FINE * 0.7)))
    return out


def box(pic: Picture, state: str, with_screwdriver: bool):
    x, y, w, h, depth = TOOLBOX
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.6, 12, opacity=0.7))
    out.add(toolbox(pic, P, x, y, w, h, depth=depth, state=state, lid_room=24,
                    light=lit(x + w / 2, y)))
    if state == "open" and with_screwdriver:
        (sx, sy), length, angle = SCREWDRIVER
        out.add(screwdriver(pic, sx, sy, length, angle=angle, light=lit(sx, sy), weight=2.2))
    return out


def empty_gurney(pic: Picture):
    x, y, w, h = GURNEY
    out = group(LIGHT.contact(pic, x + w / 2, y + h - 4, w * 0.55, 14))
    out.add(gurney(pic, x, y, w, h, mattress=tone(mix(SHEET.base, SLATE.base, 0.35)),
                   light=lit(x + w / 2, y)))
    # A sheet left crumpled at its foot.
    out.add(form(pic, path(f"M{x + w - 90} {y + 20} q20 -22 48 -10 q22 4 30 26 q-30 14 -78 "
                           f"-16 Z"), SHEET, light=lit(x + w, y), shadow=5, highlight=2))
    return out


def scene(pic: Picture, toolbox_state: str = "open", with_screwdriver: bool = False):
    return group(corridor(pic), elevator(pic), empty_gurney(pic),
                 box(pic, toolbox_state, with_screwdriver))

