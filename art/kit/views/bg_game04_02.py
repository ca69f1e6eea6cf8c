"""bg_game04_02, the director's corridor: panelled below and papered above, a red runner down
its boards to the director's double door at the end, a barcode reader on the door; the door
of room 304 on the left wall; the glass display case with its shape dials against the right
wall. A lamp hanging halfway down the ceiling still burns.

States (the background: the director's door open on his office, the case open and empty):
office "shut" / "open"; case "shut" / "open", card (on its shelf).
"""
from __future__ import annotations

from ..filters import blur, glow
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import BRASS, CHROME, ENAMEL, GLASS, INK, SIGNAL, mix, tone
from ..perspective import Perspective
from ..room.lamps import hanging_lamp
from ..room.readers import LAMP_RED
from ..room.shell import room_shell
from ..room.side_doors import door_plate, side_door, wall_transform
from ..room.solids import Eye, solid
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, path, polygon, rect
from ..things.cards import card
from ..things.glassware import bottle, jar
from ..things.symbols import symbol
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 4.38
HALF = 0.985
CEILING = 3.3
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - (CEILING - 1.3) * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
LIGHT = Light(source=(375, 150), colour=floor04.LAMP, reach=900, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

DOOR = (272, 194, 206, 384)             # the director's double door's opening
READER = (442, 352, 22, 40)
LEFT = P.side_wall(EYE.at(-HALF, CEILING, 1.6), EYE.at(-HALF, 0, 1.6), EYE.at(-HALF, 0, DEPTH)[0])
DOOR304 = (0.15, 0.5, 2.1 / CEILING)
CASE = (0.52, 0.98, 1.9, 2.35, 1.22)   # x0, x1, z0, z1, height
CARD = (584, 556, 80, 50)
SHELVES = (0.42, 0.78)                  # the case's shelves, metres up


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.PAPER_WALL, lower=floor04.PANEL,
                           dado=0.7, glazed=False, floor=floor04.BOARDS,
                           floor_second=tone(mix(floor04.BOARDS.base, INK, 0.15)),
                           tiles_across=3, tiles_deep=10, peel=0.3, side_shade=0.5,
                           seed="directorwing"))
    out.add(runner(pic))
    out.add(LIGHT.pool(pic, 375, 720, 240, 80, opacity=0.16))
    return out


def runner(pic: Picture):
    """The carpet runner down the middle of the boards, worn pale along its centre."""
    a = EYE.at
    near_l, near_r = a(-0.45, 0, 1.3), a(0.45, 0, 1.3)
    far_l, far_r = a(-0.45, 0, DEPTH), a(0.45, 0, DEPTH)
    out = group(polygon([near_l, near_r, far_r, far_l], fill=floor04.RUNNER.base))
    for k, share in enumerate((0.06, 0.94)):
        x = -0.45 + 0.9 * share
        p, q = a(x, 0, 1.3), a(x, 0, DEPTH)
        out.add(line(*p, *q, stroke=BRASS.shadow, stroke_width=3, opacity=0.6))
    p, q = a(0, 0, 1.3), a(0, 0, DEPTH)
    out.add(line(*p, *q, stroke=floor04.RUNNER.light, stroke_width=60, opacity=0.18,
                 filter=blur(pic, 10)))
    out.add(polygon([near_l, near_r, far_r, far_l], fill="none", **ink(1.5)))
    return out


def director_door(pic: Picture, state: str):
    x, y, w, h = DOOR
    frame = floor04.DESK_WOOD
    out = group(form(pic, rect(x - 12, y - 12, w + 24, h + 12), frame, light=lit(x + w / 2, y),
                     shadow=5, highlight=2))
    # A pediment over it, the finest door in the hospital.
    out.add(form(pic, path(f"M{x - 22} {y - 12} L{x + w / 2} {y - 44} L{x + w + 22} {y - 12} Z"),
                 frame, light=lit(x + w / 2, y - 30), shadow=4, highlight=2))
    out.add(rect(x, y, w, h, fill=INK))
    if state == "open":
        out.add(office_beyond(pic))
        for hinge_x, swing in ((x, 1), (x + w, -1)):
            leaf = [(hinge_x, y), (hinge_x + swing * 26, y + 12), (hinge_x + swing * 26, y + h - 6),
                    (hinge_x, y + h)]
            out.add(form(pic, polygon(leaf), floor04.DESK_WOOD, light=lit(hinge_x, y + h / 2),
                         shadow=6, highlight=1.5))
        return out
    for k in range(2):
        lx = x + k * w / 2
        out.add(form(pic, rect(lx + 1, y + 1, w / 2 - 2, h - 1), floor04.DESK_WOOD,
                     light=lit(lx + w / 4, y + h / 2), shadow=6, highlight=2))
        for py, ph in ((0.06, 0.42), (0.54, 0.38)):
            out.add(rect(lx + w * 0.07, y + h * py, w / 2 - w * 0.14, h * ph, r=3,
                         fill=floor04.DESK_WOOD.shadow, opacity=0.6, **ink(1.5)))
            out.add(rect(lx + w * 0.07 + 6, y + h * py + 6, w / 2 - w * 0.14 - 12, h * ph - 12,
                         r=2, fill="none", stroke=floor04.DESK_WOOD.light, stroke_width=1.2,
                         opacity=0.5))
        hx = lx + (w / 2 - 14 if k == 0 else 14)
        out.add(form(pic, rect(hx - 5, y + h * 0.46, 10, 44, r=4), BRASS, light=lit(hx, y + h / 2),
                     shadow=2, highlight=1, line=LINE_FINE))
    out.add(line(x + w / 2, y, x + w / 2, y + h, stroke=INK, stroke_width=2))
    out.add(reader(pic, LAMP_RED))
    return out


def reader(pic: Picture, lamp: str):
    """The barcode reader on the right leaf: a black box, its window, its lamp."""
    x, y, w, h = READER
    out = group(form(pic, rect(x, y, w, h, r=3), tone("#2b3038"), light=lit(x, y), shadow=2,
                     highlight=1, line=LINE_FINE))
    out.add(rect(x + 4, y + 6, w - 8, 12, fill=mix(SIGNAL.base, INK, 0.4), **ink(1)))
    out.add(group(circle(x + w / 2, y + h - 8, 3.5, fill=lamp), filter=glow(pic, lamp, 3, 0.9)))
    return out


def office_beyond(pic: Picture):
    """The office through the open door: the dark, the warm pool of the desk lamp far off, the
    edge of the desk and the marble's shine."""
    x, y, w, h = DOOR
    out = group(rect(x, y, w, h, fill=floor04.OFFICE_PAPER.shadow))
    out.add(rect(x, y + h * 0.62, w, h * 0.38, fill=linear(pic, 0, y + h * 0.62, 0, y + h,
                                                           [(0, floor04.MARBLE.shadow), (1, floor04.MARBLE.base)])))
    out.add(rect(x + w * 0.18, y + h * 0.5, w * 0.64, h * 0.14, fill=floor04.DESK_WOOD.shadow,
                 **ink(LINE_FINE)))
    out.add(ellipse_glow(pic, x + w * 0.38, y + h * 0.44))
    out.add(path(f"M{x + w * 0.38 - 10} {y + h * 0.5} l4 -22 h12 l4 22 Z", fill=floor04.LEATHER.base,
                 **ink(1)))
    out.add(rect(x, y, w, h, fill=linear(pic, x, 0, x + w, 0, [(0, INK, 0.5), (0.5, INK, 0.1),
                                                               (1, INK, 0.5)])))
    return out


def ellipse_glow(pic: Picture, cx: float, cy: float):
    return El("ellipse", cx=cx, cy=cy, rx=60, ry=40, fill=floor04.LAMP, opacity=0.35,
              filter=blur(pic, 14))


def door304(pic: Picture):
    u0, u1, v1 = DOOR304
    out = group(side_door(pic, LEFT, u0, u1, v1, leaf=ENAMEL, frame=floor04.DESK_WOOD, panels=1,
                          hinge="far", light=lit(150, 450)))
    pu0, pu1 = u0 + 0.05, u1 - 0.05
    out.add(door_plate(pic, LEFT, pu0, pu1, v1 + 0.04, v1 + 0.09, light=lit(150, 200)))
    tl, tr, bl = LEFT.point(pu0, v1 + 0.09), LEFT.point(pu1, v1 + 0.09), LEFT.point(pu0, v1 + 0.04)
    out.add(group(stroke_text("304", 8, 4, 24, colour=INK, weight=4),
                  transform=wall_transform(tl, tr, bl, 64, 32)))
    return out


def lamp(pic: Picture):
    return hanging_lamp(pic, 375, 60, 40, width=70, lit=True, shade=tone("#3d4a3f"),
                        colour=floor04.LAMP, light=(0, -1))


def case_front():
    x0, x1, z0, z1, height = CASE
    tl, br = EYE.at(x0, height, z0), EYE.at(x1, 0.1, z0)
    return tl[0], tl[1], br[0] - tl[0], br[1] - tl[1]


def display_case(pic: Picture, state: str, with_card: bool):
    """The display case: a wooden cabinet with a glazed front and top, relics of the hospital on
    its shelves; a brass plate of four shape dials over its door."""
    x0, x1, z0, z1, height = CASE
    wood = floor04.DESK_WOOD
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z0 + 0.1), 100, 14, opacity=0.6))
    out.add(solid(pic, EYE, x0, x1, 0, 0.1, z0, z1, wood, light=lit(600, 800)))
    fx, fy, fw, fh = case_front()
    # Its inside through the glass: the dark back, two shelves and their things.
    out.add(solid(pic, EYE, x0, x1, 0.1, height, z0, z1, wood, light=lit(600, 600)))
    inner = (fx + 8, fy + 8, fw - 16, fh - 16)
    out.add(rect(*inner, fill=mix(wood.shadow, INK, 0.5)))
    for sh in SHELVES:
        sy = EYE.at(0, sh, z0)[1]
        out.add(polygon([(inner[0], sy), (inner[0] + inner[2], sy), (inner[0] + inner[2] - 10, sy - 12),
                         (inner[0] + 10, sy - 12)], fill=wood.base, **ink(1.2)))
    shelf_low = EYE.at(0, SHELVES[0], z0)[1]
    shelf_high = EYE.at(0, SHELVES[1], z0)[1]
    out.add(jar(pic, inner[0] + 12, shelf_high - 46, 30, 44, line=1.6))
    out.add(bottle(pic, inner[0] + 50, shelf_high - 56, 20, 54, liquid="#6f5a3a", line=1.6))
    out.add(form(pic, rect(inner[0] + 84, shelf_high - 40, 50, 38, r=2), BRASS, light=lit(600, 500),
                 shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(rect(inner[0] + 92, shelf_high - 32, 34, 22, fill=BRASS.shadow, opacity=0.6))
    out.add(form(pic, path(f"M{inner[0] + 30} {shelf_low} q6 -40 30 -44 q26 4 30 44 Z"), CHROME,
                 light=lit(600, 600), shadow=3, highlight=1.5, line=LINE_FINE))
    if with_card:
        cx, cy, cw, ch = CARD
        out.add(card(pic, cx, cy, cw, ch, tone=tone("#c9c3b0"), stripe=False, light=lit(cx, cy)))
        out.add(barcode_strip(cx + cw * 0.12, cy + ch * 0.55, cw * 0.76, ch * 0.3))
    if state == "shut":
        out.add(glass_door(pic, *case_front()))
    else:
        out.add(open_leaf(pic, *case_front()))
    out.add(dial_plate(pic, fx, fy, fw))
    return out


def barcode_strip(x: float, y: float, w: float, h: float):
    """A few bars standing for a barcode, seen small."""
    r = rng("barcode-small")
    out = group()
    bx = x
    while bx < x + w - 2:
        bw = r.choice((1, 1.5, 2.5))
        out.add(rect(bx, y, bw, h, fill=INK))
        bx += bw + r.choice((1, 1.5, 2))
    return out


def glass_door(pic: Picture, x: float, y: float, w: float, h: float):
    out = group(rect(x + 8, y + 8, w - 16, h - 16, fill=GLASS.light, opacity=0.12))
    out.add(polygon([(x + w * 0.2, y + h - 10), (x + w * 0.55, y + 10), (x + w * 0.72, y + 10),
                     (x + w * 0.37, y + h - 10)], fill="#ffffff", opacity=0.08))
    out.add(rect(x + 4, y + 4, w - 8, h - 8, fill="none", stroke=floor04.DESK_WOOD.base,
                 stroke_width=8))
    out.add(rect(x, y, w, h, fill="none", **ink()))
    out.add(rect(x + 8, y + 8, w - 16, h - 16, fill="none", **ink(LINE_FINE)))
    kx, ky = x + 14, y + h * 0.5
    out.add(form(pic, rect(kx - 4, ky - 14, 8, 28, r=3), BRASS, light=lit(kx, ky), shadow=2,
                 highlight=1, line=LINE_FINE))
    return out


def open_leaf(pic: Picture, x: float, y: float, w: float, h: float):
    """The glazed door swung open on its right hinge, seen nearly edge-on against the wall."""
    e = x + w
    leaf = [(e, y), (e + 30, y - 4), (e + 30, y + h + 4), (e, y + h)]
    out = group(form(pic, polygon(leaf), floor04.DESK_WOOD, light=lit(e, y + h / 2), shadow=4,
                     highlight=1.5))
    out.add(polygon([(e + 6, y + 10), (e + 24, y + 8), (e + 24, y + h - 8), (e + 6, y + h - 10)],
                    fill=GLASS.light, opacity=0.15))
    out.add(rect(x, y, w, h, fill="none", stroke=floor04.DESK_WOOD.shadow, stroke_width=3))
    return out


def dial_plate(pic: Picture, x: float, y: float, w: float):
    """The brass plate over the case's door: four dials, each showing a shape."""
    py = y - 30
    out = group(form(pic, rect(x + 6, py, w - 12, 26, r=3), BRASS, light=lit(x, py), shadow=2,
                     highlight=1, line=LINE_FINE))
    for k, shape in enumerate(("circle", "circle", "circle", "circle")):
        cx = x + 6 + (w - 12) * (k + 0.5) / 4
        out.add(circle(cx, py + 13, 9, fill=tone("#3a3026").base, **ink(1)))
        out.add(symbol(shape, cx, py + 13, 7, colour=BRASS.light, weight=1.6))
    return out


def case_catch():
    """The catch of the case's glazed door, for its touch-point handle."""
    x, y, w, h = case_front()
    return x + 6, y + h * 0.5 - 14, 16, 28


def scene(pic: Picture, office: str = "open", case_state: str = "open", card_there: bool = False):
    """The whole corridor in the given state, back to front."""
    return group(room(pic), director_door(pic, office), door304(pic), lamp(pic),
                 display_case(pic, case_state, card_there))
