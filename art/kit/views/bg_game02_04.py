"""bg_game02_04, the first-floor stair hall: the dead elevator in the back wall with its call
panel of six buttons; on the left the flight down to the basement dropping away through the
floor behind its railing, the bolted maintenance hatch on the wall above it; on the right the
flight up climbing toward the viewer along the wall and out of the picture, fire burning on its
lower steps. An emergency lamp over the elevator lights it; the fire's glow is its own.

Laid out in metres (floor02.EYE): the back wall is 3.55 m off, the hall 1.7 m wide in front
of the elevator and 2.45 m where the stairwell opens on the right.

States (the background: the fire out, its soot left on the wall and steps): fire.
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..palette import CHROME, STEEL, mix
from ..room.elevator_fronts import call_panel, elevator_front
from ..room.flights import flight_down, flight_toward
from ..room.shell import room_shell
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, polygon, rect
from ..things.fire import charred_wood, fire_glow, flames, smoke, sparks
from . import floor02

E = floor02.EYE
P = E.persp
HALF = 0.857                                         # the hall's left wall, metres
STAIRWELL = 1.6                                      # the wall the flight up climbs along
CEILING = 2.9
BACK_Z = E.z_at_floor(620)
BACK = (*E.point(-HALF, CEILING, BACK_Z)[:2], *E.point(STAIRWELL, 0, BACK_Z))
LIGHT = Light(source=(375, 142), colour=floor02.TUBE, reach=820, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor02.GRAIN, vignette=floor02.VIGNETTE)

ELEVATOR = E.front(-0.57, 0, BACK_Z, 0.76, 2.15)     # the doors in the back wall
CALL_PANEL = E.front(0.26, 1.0, BACK_Z, 0.14, 0.46)
FLIGHT_UP = (0.75, STAIRWELL, 3.45, 1.0)             # open side, wall, foot z, end z
FLIGHT_DOWN = (-HALF, -0.2, 1.33, 3.2)               # wall, open side, near z, far z
HATCH_WALL = E.wall(-HALF, 1.9, 2.5, 1.0)            # u 0..1 the hatch, v from the floor, m
HATCH_V = (1.0, 1.6)                                 # the hatch's foot and top, metres
FIRE = (470, 180, 280, 620)                          # the flames' picture: their glow stays in it


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def hall(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor02.WALL, lower=floor02.DADO, dado=0.6,
                           floor=floor02.FLOOR, floor_second=floor02.FLOOR_SECOND,
                           tiles_across=3, tiles_deep=7, peel=0.45, glazed=False,
                           side_shade=0.55, seed="stairhall"))
    # The emergency lamp over the elevator, its cage and its dim glow.
    lx, ly = 375, 150
    out.add(rect(lx - 70, ly - 28, 140, 70, fill=floor02.TUBE, opacity=0.14,
                 filter=blur(pic, 14)))
    out.add(form(pic, rect(lx - 26, ly - 9, 52, 18, r=4), CHROME, light=(0, 1), shadow=3,
                 highlight=1.5, line=LINE_FINE))
    out.add(rect(lx - 20, ly - 4, 40, 9, r=3, fill=floor02.TUBE, **ink(LINE_FINE * 0.7)))
    return out


def soot(pic: Picture):
    """The fire's soot on the wall above the stairs, left whether it burns or not (soft
    gradients, not a blur: a blur is cut short at the edge of the flames' picture)."""
    r = rng("soot")
    out = group()
    for k in range(6):
        cx, cy = 560 + k * 32 + r.uniform(-10, 10), 430 - k * 44 + r.uniform(-20, 20)
        out.add(LIGHT.contact(pic, cx, cy, 60 + k * 6, 86 + k * 8, opacity=0.4))
    return out


def elevator(pic: Picture):
    x, y, w, h = ELEVATOR
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=20,
                             opacity=0.3))
    out.add(elevator_front(pic, x, y, w, h, light=lit(x + w / 2, y)))
    out.add(call_panel(pic, *CALL_PANEL, light=lit(x + w, y + h / 2)))
    return out


def hatch(pic: Picture):
    """The steel hatch on the left wall, a bolt above and one below."""
    v0, v1 = HATCH_V
    frame = HATCH_WALL.quad(-0.08, v0 - 0.06, 1.08, v1 + 0.06)
    panel = HATCH_WALL.quad(0, v0, 1, v1)
    out = group(polygon(frame, fill=STEEL.shadow, **ink()))
    out.add(polygon(panel, fill=STEEL.base, **ink()))
    inner = HATCH_WALL.quad(0.12, v0 + 0.08, 0.88, v1 - 0.08)
    out.add(polygon(inner, fill="none", stroke=STEEL.shadow, stroke_width=2))
    for v in (v0 + 0.01, v1 - 0.01):
        bx, by = HATCH_WALL.point(0.5, v)
        out.add(circle(bx, by, 4.5, fill=mix(CHROME.shadow, "#6b4a33", 0.35),
                       **ink(LINE_FINE * 0.8)))
    return out


def flight_up(pic: Picture):
    x_side, x_wall, z_foot, z_end = FLIGHT_UP
    return flight_toward(pic, E, x_side, x_wall, z_foot, z_end, stone=floor02.STAIR_STONE,
                         rail=floor02.RAIL)


def flight_below(pic: Picture):
    x_wall, x_side, z_near, z_far = FLIGHT_DOWN
    return flight_down(pic, E, x_wall, x_side, z_near, z_far, stone=floor02.STAIR_STONE,
                       wall=floor02.DADO, rail=floor02.RAIL)


def fire(pic: Picture):
    """Fire burning on the lower steps of the flight up, on the broken furniture piled there:
    a tongue of flame on each step, its glow on the steps and the wall, its smoke rising."""
    x, y, w, h = FIRE
    x_side, x_wall, z_foot, _ = FLIGHT_UP
    out = group(fire_glow(pic, x + w * 0.42, y + h * 0.6, w * 0.52, h * 0.44, strength=0.45))
    out.add(smoke(pic, 515, 420, 190, 220, seed="stairs"))
    for k, (tall, count) in enumerate(((330, 5), (380, 6), (340, 5), (260, 4))):
        z = z_foot - (k + 0.5) * 0.27
        step_h = (k + 1) * 0.17
        a = E.point(x_side + 0.05, step_h, z)
        b = E.point(x_side + 0.7, step_h, z)
        width = b[0] - a[0]
        out.add(charred_wood(pic, a[0] + 4, a[1] - 16, width - 8, 20, seed=f"step{k}"))
        out.add(flames(pic, a[0], a[1] - 4, width, tall, count=count, seed=f"step{k}"))
    out.add(sparks(505, 250, 200, 210, seed="stairs"))
    return out


def scene(pic: Picture, burning: bool = False):
    return group(hall(pic), soot(pic), elevator(pic), hatch(pic), flight_up(pic),
                 fire(pic) if burning else None, flight_below(pic))
