"""bg_game01_01, the morgue: the back wall with the steel door, its card reader and the
instrument cabinet; the slab with the second body in the foreground, one arm hanging under
the sheet's edge; the dark space under the slab. One tube on the ceiling lights it.

States the pictures draw it in (the background: the door open, the drawer open and empty,
the sheet's corner gone so the arm shows):
    door "open" / "closed"; drawer "open" / "closed"; matches (in the open drawer); sheet
    (the corner hanging over the arm).
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import CHROME, ENAMEL, INK, SHEET, STEEL, mix
from ..paint import linear
from ..perspective import Perspective
from ..room.beds import body_under_sheet
from ..room.cabinets import drawer_front, drawer_open, glass_doors
from ..room.chests import strongbox
from ..room.doors import door
from ..room.drains import floor_drain
from ..room.lamps import tube_light
from ..room.readers import card_reader
from ..room.shell import room_shell
from ..room.tables import table, under_table
from ..noise import blob, rng
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, path, rect, url
from ..things.hands import hand
from ..things.tools import matchbox, rod
from . import floor01

P = Perspective()
BACK = (110, 86, 640, 640)
LIGHT = Light(source=(375, 52), colour=floor01.TUBE, reach=950, strength=0.24)
FINISH = ViewFinish(LIGHT, grain=floor01.GRAIN, vignette=floor01.VIGNETTE)

# Where things stand (LAYOUT.md gives the nodes' rectangles; these are the drawings in them).
DOOR = (150, 250, 180, 390)
READER = (342, 402, 46, 66)
CABINET = (444, 236, 172, 416)
DRAWER = (462, 478, 136, 44)           # the drawer's hole in the cabinet
MATCHBOX = (497, 493, 66, 27)
SLAB_NEAR_Y, SLAB_X, SLAB_W, SLAB_DEPTH = 772, 62, 496, 1.24
SLAB_EDGE = 30
BODY = (92, 748, 436)                  # x, surface line, length
ARM_TOP, WRIST = (452, 768), (458, 864)
SHEET_CORNER = (360, 785, 180, 160)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor01.WALL, lower=floor01.GLAZE, dado=0.5,
                           floor=floor01.FLOOR, floor_second=floor01.FLOOR_SECOND,
                           tiles_across=7, tiles_deep=6, peel=0.5, seed="morgue"))
    # Pipes along the top of the back wall, running on round the side walls.
    for k, y in enumerate((100, 116)):
        left, right = P.ray_to_frame((BACK[0], y)), P.ray_to_frame((BACK[2], y))
        d = f"M{left[0]} {left[1]} L{BACK[0]} {y} H{BACK[2]} L{right[0]} {right[1]}"
        out.add(rod(d, 9 - k * 2, STEEL, light=(0, 1)))
    for bx in (180, 330, 480, 600):
        out.add(rect(bx, 94, 8, 28, r=2, fill=STEEL.shadow, **ink(LINE_FINE)))
    # A vent grille above the door.
    vx, vy, vw, vh = 190, 170, 100, 44
    out.add(form(pic, rect(vx, vy, vw, vh, r=3), STEEL, light=lit(vx, vy), shadow=3))
    for k in range(1, 6):
        out.add(line(vx + 6, vy + k * vh / 6, vx + vw - 6, vy + k * vh / 6, stroke=INK,
                     stroke_width=3))
    out.add(LIGHT.beam(pic, ((290, 66), (460, 66)), ((130, 640), (620, 640)), opacity=0.07))
    out.add(LIGHT.pool(pic, 375, 700, 300, 70, opacity=0.12))
    out.add(tube_light(pic, 280, 34, 190, glow=0.85, light=(0, 1)))
    return out


def doorway(pic: Picture, state: str):
    x, y, w, h = DOOR
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=40,
                             opacity=0.35))
    out.add(door(pic, x, y, w, h, state=state, hinge="left", light=lit(x + w / 2, y + h / 2)))
    if state == "open":
        out.add(corridor_beyond(pic))
    return out


def corridor_beyond(pic: Picture):
    """What the open door shows: the basement corridor running on toward its stairs, its floor
    going off to the vanishing point, a cold glow far off to the right."""
    x, y, w, h = DOOR
    f = max(12, w * 0.07)
    left, top, right, bottom = x + f + (w - 2 * f) * 0.28, y + f, x + w - f, y + h
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(left, top, right - left,
                                                                bottom - top), id=i))
    out = group(clip_path=url(clip))
    floor_top = 470
    out.add(rect(left, floor_top, right - left, bottom - floor_top,
                 fill=linear(pic, 0, floor_top, 0, bottom, [(0, INK), (1, floor01.FLOOR.shadow)])))
    for k in range(6):
        bx = left - 60 + k * 50
        far = P.at_y((bx, bottom), floor_top)
        out.add(line(bx, bottom, far[0], far[1], stroke=INK, stroke_width=1.2, opacity=0.6))
    for fy in (520, 560, 604):
        out.add(line(left, fy, right, fy, stroke=INK, stroke_width=1, opacity=0.5))
    out.add(rect(right - 36, 360, 60, 120, fill=floor01.TUBE, opacity=0.1,
                 filter=blur(pic, 14)))
    out.add(rect(left, top, right - left, bottom - top,
                 fill=linear(pic, left, 0, right, 0, [(0, INK, 0.6), (1, INK, 0)])))
    return out


def cabinet_body(pic: Picture):
    x, y, w, h = CABINET
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=30,
                             opacity=0.4))
    out.add(LIGHT.contact(pic, x + w / 2, y + h, w * 0.6, 10))
    out.add(form(pic, rect(x, y, w, h, r=3), ENAMEL, light=lit(x + w / 2, y + h / 2), shadow=7,
                 highlight=3))
    out.add(form(pic, rect(x - 6, y - 8, w + 12, 14, r=2), ENAMEL, light=(0, -1), shadow=3))
    out.add(glass_doors(pic, x + 12, y + 16, w - 24, 210, shelves=2, seed="instruments",
                        light=lit(x, y)))
    for k, lx in enumerate((x + 12, x + w / 2 + 2)):
        lw = w / 2 - 14
        out.add(form(pic, rect(lx, 534, lw, 100, r=2), ENAMEL, light=lit(lx, 580), shadow=4,
                     highlight=2))
        out.add(form(pic, circle(lx + (lw - 12 if k == 0 else 12), 560, 5), CHROME,
                     light=lit(lx, 560), shadow=2, highlight=1, line=LINE_FINE))
    dx, dy, dw, dh = DRAWER
    out.add(rect(dx - 4, dy - 4, dw + 8, dh + 8, r=2, fill=ENAMEL.shadow, **ink(LINE_FINE)))
    for fx in (x + 10, x + w - 22):
        out.add(rect(fx, y + h - 4, 12, 8, fill=INK))
    # A dented corner and a rust run from a leak.
    out.add(path(f"M{x + w - 4} {y + 300} q-6 30 -2 70", fill="none", stroke="#5a3b28",
                 stroke_width=4, opacity=0.35))
    return out


def drawer(pic: Picture, state: str, matches: bool):
    x, y, w, h = DRAWER
    light = lit(x + w / 2, y)
    if state == "closed":
        return drawer_front(pic, x, y, w, h, handle="pull", label=True, light=light)
    out = group(drawer_open(pic, x, y, w, h, pull=1.0, light=light))
    if matches:
        out.add(matchbox(pic, *MATCHBOX, light=light, weight=2))
    return out


def drawer_pull() -> tuple[float, float, float, float]:
    """The pull of the shut drawer (kit.drawer_front's "pull"), for its touch-point handle."""
    x, y, w, h = DRAWER
    half = min(w * 0.36, 110) / 2
    return x + w / 2 - half, y + h * 0.58 - 5, half * 2, 10


def slab(pic: Picture):
    out = group()
    under_y = SLAB_NEAR_Y + SLAB_EDGE
    out.add(under_table(pic, SLAB_X, under_y - 4, SLAB_W, 1000 - under_y + 4))
    # What lies under it, half seen: the steel box and the drain's grate.
    out.add(group(strongbox(pic, P, 96, 900, 150, 62, depth=1.12, light=(1, -1)),
                  opacity=0.3))
    out.add(group(floor_drain(pic, [(262, 958), (344, 958), (352, 986), (252, 986)]),
                  opacity=0.3))
    out.add(rect(SLAB_X, under_y, SLAB_W, 1000 - under_y,
                 fill=linear(pic, 0, under_y, 0, 1000, [(0, INK, 0.55), (1, INK, 0.25)])))
    out.add(table(pic, P, SLAB_X, SLAB_NEAR_Y, SLAB_W, SLAB_DEPTH, thickness=SLAB_EDGE,
                  legs=320, top=STEEL, frame=CHROME, rim=5, leg_inset=22, light=lit(310, 740)))
    # A shelf bar between the legs, low down.
    out.add(form(pic, rect(SLAB_X + 30, 930, SLAB_W - 60, 12, r=3), CHROME, light=lit(300, 930),
                 shadow=4, highlight=1.5, line=LINE_FINE))
    # The drain hole at the foot of the slab's top.
    out.add(circle(520, 742, 5, fill=INK))
    return out


def arm(pic: Picture):
    """The arm that hangs from under the sheet once its corner has slipped."""
    x, y = ARM_TOP
    return hand(pic, WRIST[0] - 30, WRIST[1], 60, 66, "fist", arm_from=ARM_TOP,
                light=lit(x, y), weight=2)


def body(pic: Picture):
    x, surface, length = BODY
    return body_under_sheet(pic, x, surface, length, drape=SLAB_NEAR_Y - surface + 12,
                            sheet=SHEET, head="left", light=lit(300, 700))


def sheet_corner(pic: Picture):
    """The corner of the sheet slipped over the slab's edge, hanging nearly to the floor over
    the arm: broad where it leaves the hem, gathered into two hanging points."""
    x, y, w, h = SHEET_CORNER
    r = rng("corner")
    top = y - 16                      # it comes out from under the sheet's hem
    bottom = y + h - 4
    d = (f"M{x + 6} {top} C{x + 18} {y + 40} {x + 34} {y + 70} {x + 42} {y + 110} "
         f"C{x + 48} {y + 136} {x + 54} {bottom - 8} {x + 64} {bottom} "
         f"Q{x + 84} {bottom - 14} {x + 100} {bottom - 6} Q{x + 118} {bottom + 2} {x + 136} "
         f"{bottom - 10} C{x + 146} {y + 96} {x + 160} {y + 54} {x + w - 4} {top} Z")
    out = group(form(pic, path(d), SHEET, light=lit(x + w / 2, y), shadow=12, highlight=3))
    for fx, bend, reach in ((x + 50, -6, 0.82), (x + 84, 4, 0.9), (x + 112, -4, 0.74),
                            (x + 140, 6, 0.42)):
        out.add(path(f"M{fx + (x + w / 2 - fx) * 0.1} {top + 6} q{bend + r.uniform(-3, 3)} "
                     f"{h * reach * 0.5} {(x + 90 - fx) * 0.2} {h * reach}", fill="none",
                     stroke=SHEET.shadow, stroke_width=3.5, stroke_linecap="round",
                     opacity=0.85))
    out.add(path(blob(r, x + 104, y + h * 0.55, 10, 18), fill=mix(SHEET.base, "#6b6150", 0.4),
                 opacity=0.3))
    return out


def scene(pic: Picture, door_state: str = "open", drawer_state: str = "open",
          matches: bool = False, sheet: bool = False):
    """The whole view in the given state, back to front."""
    return group(room(pic), doorway(pic, door_state),
                 card_reader(pic, *READER, light=lit(365, 430)), cabinet_body(pic),
                 drawer(pic, drawer_state, matches), slab(pic), arm(pic),
                 sheet_corner(pic) if sheet else None, body(pic))
