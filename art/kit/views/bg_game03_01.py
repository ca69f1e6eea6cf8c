"""bg_game03_01, the second-floor landing: the stairs from the first floor coming up in the
left foreground behind their railing, the window in the left wall with the night outside and
a key on its outer ledge, the shutter to the surgical wing closing the back, the door of room
202 in the right wall. A tube on the ceiling lights it.

States (the background: the window broken, the door open, the shutter up):
    window "whole" / "broken"; door "closed" / "open"; shutter "down" / "up".
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import BRASS, CHROME, INK, SLATE, STEEL, mix, tone
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.rolling_shutters import rolling_shutter, shutter_opening
from ..room.side_walls import side_wall_door, side_wall_window
from ..room.stairwells import balustrade, stairwell
from ..glyphs import stroke_text
from ..perspective import Perspective
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, group, line, path, polygon, rect, url
from ..things.keys import key
from ..things.tools import glint
from . import floor03

S = floor03.SPACE
WALL_X = 1.413                      # the side walls, metres either side of the eye
Z_BACK = 4.875                      # the back wall (its foot at y 560)
BACK = (*S.point(-WALL_X, S.ceiling, Z_BACK), *S.point(WALL_X, 0, Z_BACK))
LIGHT = Light(source=(380, 96), colour=floor03.TUBE, reach=950, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

LEFT = S.side_wall(-WALL_X, 2.0, Z_BACK)
RIGHT = S.side_wall(WALL_X, 2.0, Z_BACK)
SHUTTER = (290, 230, 180, 330)
WINDOW = (2.6, 4.45, 1.09, 2.15)      # z from, z to, sill and head heights
DOOR = (2.8, 4.4, 2.15)               # z from, z to, head height
WELL = (-WALL_X, -0.3, 1.2, 2.3)      # x from, x to, z from, z to


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def u_of(wall, z: float) -> float:
    return (z - 2.0) / (Z_BACK - 2.0)


def hall(pic: Picture):
    out = group(room_shell(pic, BACK, Perspective(), paint=floor03.WARD_WALL,
                           lower=floor03.WARD_DADO, dado=0.62, floor=floor03.LINO,
                           floor_second=floor03.LINO_SECOND, tiles_across=6, tiles_deep=7,
                           peel=0.4, glazed=False, side_shade=0.5, seed="landing-2"))
    # The floor mark on the back wall, left of the shutter: a plate with 2F.
    px, py = 222, 330
    out.add(form(pic, rect(px, py, 52, 34, r=3), STEEL, light=lit(px, py), shadow=3,
                 highlight=1.5, line=LINE_FINE))
    out.add(stroke_text("2F", px + 26, py + 7, 20, colour="#d9e1dc", weight=3.2,
                        anchor="middle"))
    out.add(LIGHT.pool(pic, 380, 700, 300, 90, opacity=0.12))
    out.add(tube_light(pic, 300, 70, 160, glow=0.8, light=(0, 1)))
    return out


def surgical_wing(pic: Picture):
    """What the raised shutter shows: the wing's corridor running on to the theatre's doors,
    one tube lit far down it."""
    ox, oy, ow, oh = shutter_opening(*SHUTTER)
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(ox, oy, ow, oh), id=i))
    end = (352, 330, 398, 452)
    corridor = room_shell(pic, end, Perspective(), paint=floor03.WARD_WALL,
                          lower=floor03.WARD_DADO, dado=0.6, floor=floor03.LINO,
                          floor_second=floor03.LINO_SECOND, tiles_across=3,
                          tiles_deep=10, peel=0.2, glazed=False, side_shade=0.3,
                          seed="wing")
    out = group(corridor, clip_path=url(clip))
    # The theatre's double doors at the end, their round windows faintly lit.
    dx, dy, dw, dh = 358, 392, 34, 60
    out.add(rect(dx, dy, dw, dh, fill=floor03.SCRUB_GREEN.shadow, **ink(1.2)))
    out.add(line(dx + dw / 2, dy, dx + dw / 2, dy + dh, stroke=INK, stroke_width=1.2))
    for wx in (dx + dw * 0.25, dx + dw * 0.75):
        out.add(group(rect(wx - 4, dy + 14, 8, 8, r=4, fill=floor03.VIEWER_LIGHT,
                           opacity=0.5)))
    out.add(rect(ox, oy, ow, oh, fill=INK, opacity=0.35))
    out.add(rect(360, 300, 30, 10, fill=floor03.TUBE, opacity=0.5, filter=blur(pic, 4)))
    return out


def shutter(pic: Picture, state: str):
    out = group(LIGHT.shadow(pic, [(SHUTTER[0], 560), (SHUTTER[0] + SHUTTER[2], 560),
                                   (SHUTTER[0] + SHUTTER[2], SHUTTER[1]),
                                   (SHUTTER[0], SHUTTER[1])], length=24, opacity=0.3))
    if state == "up":
        ox, oy, ow, oh = shutter_opening(*SHUTTER)
        out.add(rect(ox, oy, ow, oh, fill=INK))
        out.add(surgical_wing(pic))
    out.add(rolling_shutter(pic, *SHUTTER, state=state, slats=floor03.SHUTTER,
                            light=lit(380, 300)))
    return out


def night(pic: Picture):
    """The night beyond the window: a sky going pale low down, the dark roofs of the town."""
    z0, z1, sill, head = WINDOW
    out = group(polygon([LEFT.point(u_of(LEFT, z0), sill / S.ceiling),
                         LEFT.point(u_of(LEFT, z0), head / S.ceiling),
                         LEFT.point(u_of(LEFT, z1), head / S.ceiling),
                         LEFT.point(u_of(LEFT, z1), sill / S.ceiling)],
                        fill="#1b2533"))
    out.add(rect(0, 330, 240, 80, fill="#3b4a5c", opacity=0.35, filter=blur(pic, 20)))
    roofs = [(20, 470), (20, 392), (60, 384), (64, 372), (96, 372), (100, 392), (140, 398),
             (150, 380), (190, 380), (196, 404), (240, 410), (240, 470)]
    out.add(polygon(roofs, fill="#0f141b"))
    for wx, wy in ((78, 396), (164, 400)):
        out.add(rect(wx, wy, 5, 6, fill="#d9b070", opacity=0.5))
    return out


def ledge_key(pic: Picture):
    """The room key lying on the outer ledge, seen through the glass: brass catching the
    light, a glint on it so the eye finds it."""
    z0, z1, sill, _ = WINDOW
    x, y = LEFT.point(u_of(LEFT, 3.3), (sill + 0.03) / S.ceiling)
    return group(key(pic, x - 14, y - 2, 34, angle=-10, metal=BRASS, line=1.4,
                     light=lit(x, y)),
                 glint(x + 4, y - 4, 12, opacity=0.85))


def window(pic: Picture, state: str):
    z0, z1, sill, head = WINDOW
    u0, u1 = u_of(LEFT, z0), u_of(LEFT, z1)
    v0, v1 = sill / S.ceiling, head / S.ceiling
    out = group(side_wall_window(pic, LEFT, u0, v0, u1, v1, frame=tone("#5d6a72"),
                            panes=(2, 2), broken=state == "broken", outside=night(pic),
                            seed="landing-window"))
    if state == "whole":
        out.add(ledge_key(pic))
        glass = LEFT.quad(u0, v0, u1, v1)
        out.add(polygon(glass, fill="#9fb6c4", opacity=0.07))
    return out


def room_202(pic: Picture):
    """Room 202 through its open door: faded pink wallpaper, the foot of a small bed, a warm
    glow from a lamp out of sight."""
    z0, z1, head = DOOR
    out = group(rect(540, 180, 220, 520, fill=floor03.NURSERY_WALL.shadow))
    out.add(rect(540, 180, 220, 520, fill=floor03.NIGHT_LIGHT, opacity=0.07))
    for k in range(6):
        sx = 560 + k * 22
        out.add(rect(sx, 180, 6, 520, fill=floor03.NURSERY_STRIPE.shadow, opacity=0.5))
    floor_y = S.point(WALL_X, 0, z1)[1]
    out.add(polygon([(540, floor_y), (760, floor_y - 10), (760, 720), (540, 720)],
                    fill=floor03.BOARDS.shadow))
    # The foot of the small bed: two posts, the footboard and the quilt's edge over it.
    bx, by, bw, bh = S.rect(WALL_X + 0.35, 0, z1 + 0.9, 0.75, 0.7)
    for px in (bx, bx + bw - 6):
        out.add(rect(px, by, 6, bh, fill=floor03.TOY_WOOD.base, **ink(1)))
    out.add(rect(bx, by + bh * 0.25, bw, bh * 0.35, fill=floor03.TOY_WOOD.shadow, **ink(1)))
    out.add(path(f"M{bx + 4} {by + bh * 0.2} q{bw * 0.5} -10 {bw - 8} 0 v{bh * 0.22} "
                 f"q{-bw * 0.5} 8 {-(bw - 8)} 0 Z", fill=floor03.NURSERY_STRIPE.base,
                 **ink(1)))
    out.add(rect(600, 220, 120, 200, fill=floor03.NIGHT_LIGHT, opacity=0.1,
                 filter=blur(pic, 30)))
    out.add(rect(540, 180, 220, 520, fill=INK, opacity=0.25))
    return out


def door(pic: Picture, state: str):
    z0, z1, head = DOOR
    return side_wall_door(pic, RIGHT, u_of(RIGHT, z0), u_of(RIGHT, z1), head / S.ceiling,
                     state=state, leaf=floor03.WARD_DOOR, frame=CHROME, window=True,
                     beyond=room_202(pic), light=lit(620, 400))


def room_plate(pic: Picture):
    """The room's number on a plate on the wall beside the door, toward the eye."""
    x, y = RIGHT.point(u_of(RIGHT, 2.5), 1.62 / S.ceiling)
    out = group(form(pic, rect(x - 26, y - 14, 52, 28, r=3), tone("#c9c2ad"),
                     light=lit(x, y), shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(stroke_text("202", x, y - 8, 16, colour="#2a3340", weight=2.6, anchor="middle"))
    return out


def well(pic: Picture):
    x0, x1, z0, z1 = WELL
    out = group(stairwell(pic, S, x0, x1, z0, z1, steps=14, fade=0.55,
                            stone=tone("#68726f"), wall=floor03.WARD_DADO))
    out.add(balustrade(pic, S, (x0, z1), (x1, z1), posts=4))
    out.add(balustrade(pic, S, (x1, 1.5), (x1, z1), posts=3))
    return out


def scene(pic: Picture, window_state: str = "broken", door_state: str = "open",
          shutter_state: str = "up"):
    """The whole view in the given state, back to front."""
    return group(hall(pic), shutter(pic, shutter_state), window(pic, window_state),
                 door(pic, door_state), room_plate(pic), well(pic))
