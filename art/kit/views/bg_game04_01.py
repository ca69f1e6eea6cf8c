"""bg_game04_01, the third-floor landing, built like the second floor's: the flight down to the
second floor steps away to the left in the foreground under its handrail, crusted black over a
stretch; the conference room's double door on the left wall beyond it; the shutter to the
director's wing closing the back; the door of room 301 with its dial lock on the right wall;
the linen cart in the right foreground. One tube on the ceiling lights it, weakly.

States (the background: the shutter raised on the director's corridor, room 301 open, the
cart's cover gone and its shelf empty): shutter "down" / "up"; door301 "closed" / "open";
cart "covered" / "open"; sheet (folded on the cart's shelf).
"""
from __future__ import annotations

from ..filters import glow
from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import CHROME, ENAMEL, INK, PAPER, SHEET, STEEL, mix, tone
from ..perspective import Perspective
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.shutters import roller_shutter
from ..room.side_doors import door_plate, side_door, wall_transform
from ..room.stair_flights import Flight, stair_rail, stairs_down
from ..room.stairs import FOCAL
from ..room.walls import wall
from ..glyphs import stroke_text
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, path, polygon, rect, url
from ..things.notes import scrawl
from . import floor04

P = Perspective()
EYE = 1.3
DEPTH = 4.875                          # the back wall, metres from the eye
HALF = 1.18                            # the walls, metres either side of the eye's line
CEILING = 3.0
WELL_FAR = 2.5                         # the stairwell's far side
BACK = (375 - HALF * FOCAL / DEPTH, 400 - (CEILING - EYE) * FOCAL / DEPTH,
        375 + HALF * FOCAL / DEPTH, 400 + EYE * FOCAL / DEPTH)
LIGHT = Light(source=(375, 96), colour=floor04.TUBE, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

FLIGHT = Flight(P, lateral=-0.36, z_near=1.25, z_far=WELL_FAR, steps=7)
SHUTTER = (290, 230, 180, 330)         # the opening it closes
CRUST = (1.0, 2.6)                     # the steps the crusted stretch of rail runs over
CRUST_BLACK = mix(floor04.OLD_BLOOD.shadow, INK, 0.55)


def at(x: float, h: float, z: float):
    """The picture point of a place on the landing (x across, h up, z deep, metres)."""
    return 375 + x * FOCAL / z, 400 - (h - EYE) * FOCAL / z


def _wall_at(x: float, z_near: float, z_far: float):
    near, far = at(x, 0, z_near), at(x, CEILING, z_near)
    return P.side_wall(far, near, at(x, 0, z_far)[0])


LEFT = _wall_at(-HALF, WELL_FAR, DEPTH)              # from the stairwell to the back wall
RIGHT = _wall_at(HALF, HALF * FOCAL / 375, DEPTH)    # from the frame's edge to the back wall
CONFERENCE = (0.06, 0.62, 0.7)                       # u0, u1, v1 on LEFT: a double door
DOOR301 = (0.29, 0.66, 0.7)                          # u0, u1, v1 on RIGHT
LOCK301 = (0.19, 0.25, 0.4, 0.5)                     # the dial lock beside it
CART = (486, 712, 236, 226)                          # the cart's front frame
SHELF_Y = 818                                        # its upper shelf, where the sheet lies
SHEET_AT = (548, 766, 116, 54)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.WALL, lower=floor04.DADO, dado=0.55,
                           glazed=False, floor=floor04.LINO, floor_second=floor04.LINO_SECOND,
                           tiles_across=5, tiles_deep=7, peel=0.55, side_shade=0.5,
                           seed="landing3"))
    out.add(LIGHT.beam(pic, ((320, 120), (430, 120)), ((180, 700), (600, 700)), opacity=0.06))
    out.add(LIGHT.pool(pic, 400, 700, 260, 80, opacity=0.1))
    return out


def stair_wall(pic: Picture):
    """The wall across the far side of the stairwell, left of the landing's side wall: it
    faces the viewer and runs on down the well."""
    x1 = at(-HALF, 0, WELL_FAR)[0]
    floor_y = at(0, 0, WELL_FAR)[1]
    out = group(wall(pic, 0, 0, x1, floor_y, paint=floor04.WALL, lower=floor04.DADO,
                     dado=0.7, peel=0.4, cracks=1, seed="stairwall"))
    out.add(rect(0, 0, x1, floor_y, fill=linear(pic, 0, 0, x1, 0, [(0, INK, 0.45), (1, INK, 0.1)])))
    out.add(line(x1, 0, x1, floor_y, stroke=INK, stroke_width=2, opacity=0.8))
    # The floor mark of the landing, painted by the stairs.
    out.add(rect(14, 318, 62, 46, r=4, fill=floor04.DADO.shadow, **ink(LINE_FINE)))
    out.add(stroke_text("3F", 20, 326, 30, colour=SHEET.base, weight=5))
    return out


def well(pic: Picture):
    """The stairwell below the landing's edge: the dark, and the flight stepping down."""
    f = FLIGHT
    edge_near, edge_far = at(f.lateral, 0, f.z_near), at(f.lateral, 0, f.z_far)
    floor_y = edge_far[1]
    hole = [edge_far, (0, floor_y), (0, 1000), (edge_near[0], 1000)]
    out = group(polygon(hole, fill=INK))
    out.add(stairs_down(pic, f, stone=floor04.STONE, fade=0.85, light=lit(150, 800)))
    out.add(polygon(hole, fill=linear(pic, 0, floor_y, 0, 1000, [(0, INK, 0.05), (1, INK, 0.4)])))
    # The landing's edge: a worn nosing strip along the well.
    out.add(line(*edge_near, *edge_far, stroke=INK, stroke_width=6))
    out.add(line(*edge_near, *edge_far, stroke=CHROME.shadow, stroke_width=3))
    out.add(line(edge_far[0], edge_far[1], 0, floor_y, stroke=CHROME.shadow, stroke_width=3))
    return out


def rail(pic: Picture, crusted: bool = True):
    f = FLIGHT
    out = group(stair_rail(pic, f, floor04.RAIL, posts=STEEL, reach=f.steps,
                           light=lit(150, 500)))
    if crusted:
        out.add(crust(pic))
    return out


def crust(pic: Picture):
    """The black crust over a stretch of the rail (the carving under it is the close-up's)."""
    k0, k1 = CRUST
    r = rng("crust")
    out = group()
    steps = 10
    for i in range(steps):
        k = k0 + (k1 - k0) * i / (steps - 1)
        x, y = FLIGHT.rail_point(k)
        out.add(path(blob(r, x, y + 1, r.uniform(8, 12), r.uniform(6, 9)), fill=CRUST_BLACK))
    x, y = FLIGHT.rail_point((k0 + k1) / 2)
    out.add(path(blob(r, x + 4, y + 12, 6, 10), fill=CRUST_BLACK, opacity=0.85))
    return out


def conference_door(pic: Picture):
    u0, u1, v1 = CONFERENCE
    mid = (u0 + u1) / 2
    out = group(side_door(pic, LEFT, u0, mid, v1, leaf=floor04.PANEL, frame=floor04.PANEL,
                          panels=2, hinge="near", window=True, light=lit(120, 400)))
    out.add(side_door(pic, LEFT, mid, u1, v1, leaf=floor04.PANEL, frame=floor04.PANEL,
                      panels=2, hinge="far", window=True, light=lit(160, 400)))
    # Its plate: a table among chairs, the room's pictogram.
    pu0, pu1 = mid - 0.11, mid + 0.11
    out.add(door_plate(pic, LEFT, pu0, pu1, v1 + 0.06, v1 + 0.12, metal=floor04.BRASS_PLATE,
                       light=lit(140, 200)))
    tl, tr, bl = LEFT.point(pu0, v1 + 0.12), LEFT.point(pu1, v1 + 0.12), LEFT.point(pu0, v1 + 0.06)
    sign = group(rect(12, 9, 36, 8, fill=INK), rect(6, 20, 8, 8, fill=INK),
                 rect(46, 20, 8, 8, fill=INK), rect(22, 20, 16, 8, fill=INK),
                 transform=wall_transform(tl, tr, bl, 60, 32))
    out.add(sign)
    return out


def door301(pic: Picture, state: str):
    u0, u1, v1 = DOOR301
    out = group(side_door(pic, RIGHT, u0, u1, v1, state=state, leaf=ENAMEL, frame=CHROME,
                          panels=1, hinge="far", window=False, beyond=room301,
                          light=lit(600, 400)))
    # Its number plate above it, and the dial lock beside it with its note.
    pu0, pu1 = u0 + 0.06, u1 - 0.06
    out.add(door_plate(pic, RIGHT, pu0, pu1, v1 + 0.05, v1 + 0.11, light=lit(600, 240)))
    tl, tr, bl = RIGHT.point(pu1, v1 + 0.11), RIGHT.point(pu0, v1 + 0.11), RIGHT.point(pu1, v1 + 0.05)
    out.add(group(stroke_text("301", 8, 4, 24, colour=INK, weight=4),
                  transform=wall_transform(tl, tr, bl, 64, 32)))
    lu0, lu1, lv0, lv1 = LOCK301
    box = RIGHT.quad(lu0, lv0, lu1, lv1)
    out.add(form(pic, polygon(box), tone("#3a4350"), light=lit(650, 400), shadow=3, highlight=1.5))
    for k in range(6):
        v = lv0 + (lv1 - lv0) * (0.14 + k * 0.13)
        a, b = RIGHT.point(lu0 + 0.012, v), RIGHT.point(lu1 - 0.012, v)
        out.add(line(*a, *b, stroke=CHROME.light, stroke_width=3.5, opacity=0.8))
        out.add(line(*a, *b, stroke=INK, stroke_width=1, opacity=0.8))
    note = RIGHT.quad(lu0 + 0.005, lv1 + 0.02, lu1 - 0.005, lv1 + 0.06)
    out.add(polygon(note, fill=PAPER.base, **ink(1.2)))
    return out


def room301(opening):
    """Room 301 through its open door: the dark, a bar of moonlight from the nailed window."""
    near_bottom, near_top, far_top, far_bottom = opening
    out = group(polygon([far_bottom, near_bottom, (near_bottom[0] - 40, near_bottom[1] + 40),
                         (far_bottom[0] - 10, far_bottom[1] + 4)], fill=floor04.LINO.shadow,
                        opacity=0.5))
    out.add(polygon([(far_top[0] + 4, far_top[1] + 60), (far_top[0] + 24, far_top[1] + 50),
                     (near_bottom[0] - 8, near_bottom[1] - 80), (far_bottom[0] + 8, far_bottom[1] - 30)],
                    fill=floor04.MOON, opacity=0.12))
    return out


def shutter(pic: Picture, state: str):
    x, y, w, h = SHUTTER
    out = group(director_corridor(pic))
    out.add(roller_shutter(pic, x, y, w, h, raised=1.0 if state == "up" else 0.0,
                           metal=tone("#5b6674"), light=lit(x + w / 2, y)))
    return out


def director_corridor(pic: Picture):
    """What the raised shutter shows: the director's corridor running on, its panelled walls,
    the runner down the middle, the brass plate by the far door catching the light."""
    x, y, w, h = SHUTTER
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    out = group(clip_path=url(clip))
    out.add(rect(x, y, w, h, fill=floor04.PAPER_WALL.shadow))
    far = (330, 330, 420, 470)                     # the corridor's far end
    fx0, fy0, fx1, fy1 = far
    bottom = y + h
    out.add(polygon([(x, bottom), (x + w, bottom), (fx1, fy1), (fx0, fy1)], fill=floor04.BOARDS.base))
    out.add(polygon([(x + w * 0.3, bottom), (x + w * 0.7, bottom), (fx0 + 58, fy1), (fx0 + 32, fy1)],
                    fill=floor04.RUNNER.base))
    for side, (near_x, far_x) in (("left", (x, fx0)), ("right", (x + w, fx1))):
        panel = [(near_x, bottom), (far_x, fy1), (far_x, fy1 - 40), (near_x, bottom - 110)]
        out.add(polygon(panel, fill=floor04.PANEL.shadow))
    out.add(rect(fx0, fy0, fx1 - fx0, fy1 - fy0, fill=floor04.PANEL.shadow, **ink(LINE_FINE)))
    out.add(rect(fx0 + 16, fy0 + 24, fx1 - fx0 - 32, fy1 - fy0 - 24, fill=floor04.DESK_WOOD.base,
                 **ink(LINE_FINE)))
    out.add(line(375, fy0 + 24, 375, fy1, stroke=INK, stroke_width=1.5))
    # The plate by the far door, its lettering a scrawl (the message names it).
    out.add(group(rect(fx1 + 8, fy0 + 40, 24, 12, fill=floor04.BRASS_PLATE.base, **ink(1)),
                  filter=glow(pic, floor04.LAMP, 3, 0.5)))
    out.add(scrawl(fx1 + 10, fy0 + 47, 18, seed="plate", colour=INK, size=2.4))
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, INK, 0.55), (0.6, INK, 0.25),
                                                               (1, INK, 0.35)])))
    return out


def cart(pic: Picture, state: str, with_sheet: bool):
    """The linen cart: a steel cabinet on castors, open at the front on two shelves, a vinyl
    cover buttoned down over that front."""
    x, y, w, h = CART
    depth = 1.22
    faces = P.box_faces(x, y, w, h, depth)
    out = group(LIGHT.contact(pic, x + w / 2 - 20, y + h + 20, w * 0.62, 20, opacity=0.6))
    body = ENAMEL
    # Inside: the dark back and the two wire shelves.
    back = [P.deeper(p, depth) for p in faces["front"]]
    inside = [faces["front"][0], back[0], back[1], faces["front"][1], faces["front"][2],
              faces["front"][3]]
    out.add(polygon(faces["front"], fill=INK))
    out.add(polygon(back, fill=mix(body.shadow, INK, 0.5)))
    for k, corner in enumerate(faces["front"]):
        out.add(line(*corner, *back[k], stroke=body.shadow, stroke_width=2))
    out.add(polygon(inside, fill="none", stroke=INK, stroke_width=1))
    for sy in (SHELF_Y, y + h - 26):
        shelf = [P.deeper((x + 10, sy), depth), P.deeper((x + w - 10, sy), depth),
                 (x + w - 10, sy), (x + 10, sy)]
        out.add(polygon(shelf, fill=STEEL.shadow, **ink(LINE_FINE)))
        wires = group(stroke=CHROME.base, stroke_width=1.2, opacity=0.6)
        for k in range(1, 14):
            a = (x + 10 + (w - 20) * k / 14, sy)
            wires.add(line(*a, *P.deeper(a, depth)))
        out.add(wires)
        out.add(form(pic, rect(x + 8, sy - 2, w - 16, 6, r=2), CHROME, light=lit(x, sy),
                     shadow=2, highlight=1, line=LINE_FINE))
    if with_sheet:
        out.add(folded_sheet(pic, *SHEET_AT))
    # The solid side and top, hiding the shelves' far ends.
    out.add(form(pic, polygon(faces["left"]), body, light=lit(x - 40, y + h / 2), shadow=4,
                 highlight=2))
    out.add(form(pic, polygon(faces["top"]), body, light=(0, -1), shadow=3, highlight=2))
    # The front frame: corner posts, the top rail, the kick rail, the castors.
    for px in (x, x + w - 10):
        out.add(form(pic, rect(px, y, 10, h), CHROME, light=lit(px, y + h / 2), shadow=2.5,
                     highlight=1.5, line=LINE_FINE))
    out.add(form(pic, rect(x - 4, y - 6, w + 8, 12, r=4), CHROME, light=lit(x + w / 2, y),
                 shadow=2.5, highlight=1.5, line=LINE_FINE))
    out.add(form(pic, rect(x - 4, y + h - 12, w + 8, 12, r=3), CHROME, light=lit(x + w / 2, y + h),
                 shadow=2.5, highlight=1.5, line=LINE_FINE))
    for wx in (x + 16, x + w - 16):
        out.add(rect(wx - 4, y + h - 2, 8, 8, fill=INK))
        out.add(form(pic, circle(wx, y + h + 18, 14), STEEL, light=lit(wx, y + h), shadow=3,
                     highlight=1.5, line=LINE_FINE))
        out.add(circle(wx, y + h + 18, 5, fill=INK))
    if state == "covered":
        out.add(cover(pic))
    return out


def cover(pic: Picture):
    """The cart's vinyl cover, hanging from the top rail over the whole front, a strap buttoned
    across it."""
    x, y, w, h = CART
    top, bottom = y + 4, y + h - 16
    d = (f"M{x - 2} {top} H{x + w + 2} L{x + w + 4} {bottom - 6} Q{x + w * 0.75} {bottom + 6} "
         f"{x + w * 0.5} {bottom - 2} Q{x + w * 0.25} {bottom + 8} {x - 4} {bottom - 4} Z")
    vinyl = tone("#6d7f86")
    out = group(form(pic, path(d), vinyl, light=lit(x + w / 2, y), shadow=10, highlight=3))
    r = rng("cover")
    for k in range(5):
        fx = x + w * (0.12 + k * 0.19) + r.uniform(-6, 6)
        out.add(path(f"M{fx} {top + 8} q{r.uniform(-8, 8)} {(bottom - top) * 0.5} {r.uniform(-6, 6)} "
                     f"{bottom - top - 18}", fill="none", stroke=vinyl.shadow, stroke_width=3,
                     stroke_linecap="round", opacity=0.7))
    sy = y + h * 0.42
    strap = tone("#3d4a50")
    out.add(form(pic, rect(x + w * 0.38, sy - 8, w * 0.24, 16, r=3), strap, light=lit(x, sy),
                 shadow=2, highlight=1, line=LINE_FINE))
    out.add(form(pic, circle(x + w / 2, sy, 6), CHROME, light=lit(x + w / 2, sy), shadow=2,
                 highlight=1, line=LINE_FINE))
    # A grey laundry mark stencilled on the vinyl: the cross of the hospital.
    cx, cy = x + w * 0.5, y + h * 0.72
    out.add(path(f"M{cx - 6} {cy - 18} h12 v12 h12 v12 h-12 v12 h-12 v-12 h-12 v-12 h12 Z",
                 fill=vinyl.light, opacity=0.35))
    return out


def cover_strap():
    """The strap's button, for the cart's touch-point handle."""
    x, y, w, h = CART
    return x + w / 2 - 12, y + h * 0.42 - 8, 24, 16


def folded_sheet(pic: Picture, x: float, y: float, w: float, h: float):
    """A clean sheet folded into a block, its folds and edges, lying on the shelf."""
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.55, 6, opacity=0.5))
    out.add(form(pic, rect(x, y, w, h, r=5), SHEET, light=lit(x + w / 2, y), shadow=6,
                 highlight=3))
    for k in range(1, 4):
        fy = y + h * k / 4
        out.add(path(f"M{x + 4} {fy} q{w / 2} {3 if k % 2 else -2} {w - 8} 0", fill="none",
                     stroke=SHEET.shadow, stroke_width=1.6, opacity=0.8))
    out.add(rect(x + w - 10, y + 3, 6, h - 6, r=3, fill=SHEET.light, opacity=0.6))
    return out


def lamp(pic: Picture):
    return group(tube_light(pic, 300, 64, 150, glow=0.7, light=(0, 1)))


def scene(pic: Picture, shutter_state: str = "up", door_state: str = "open",
          cart_state: str = "open", sheet: bool = False):
    """The whole landing in the given state, back to front."""
    return group(room(pic), shutter(pic, shutter_state), door301(pic, door_state),
                 conference_door(pic), stair_wall(pic), well(pic), rail(pic), lamp(pic),
                 cart(pic, cart_state, sheet))
