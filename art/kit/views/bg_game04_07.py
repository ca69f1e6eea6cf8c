"""bg_game04_07, the conference room, full of tables and chairs: the whiteboard on its swivel
stand at the left of the back wall, the seating chart and the calendar pinned beside it, the
long table running down the middle with a drawer in its near end, chairs along it, the lectern
on the right with its letter dials. One tube still lit over the lectern, another dead.

States (the background: the board turned round to its scrawled back, both drawers open and
empty): board "front" / "back"; drawer "closed" / "open", eraser (in it); lectern "closed" /
"open", key (in it).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import BRASS, CHROME, INK, PAPER, SIGNAL, STEEL, tone
from ..perspective import Perspective
from ..room.cabinets import drawer_front, drawer_open
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.solids import Eye, chair, solid, table_solid
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, polygon, rect
from ..things.implements import eraser
from ..things.keys import key
from ..things.notes import note, scrawl
from ..things.symbols import symbol
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 3.9                      # the back wall
HALF = 2.24
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - 1.7 * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
LIGHT = Light(source=(540, 96), colour=floor04.TUBE, reach=950, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

BOARD_Z = 3.6
BOARD = (-1.83, -0.15, 1.32, 2.64)            # the board's face: x0, x1, h0, h1 at BOARD_Z
TABLE = (-0.65, 0.25, 1.45, 3.3)              # the long table: x0, x1, z0, z1
TABLE_H = 0.76
DRAWER = (196, 644, 188, 44)                  # the drawer in the table's near end
ERASER = (244, 660, 92, 22)
LECTERN = (0.55, 1.05, 1.9, 2.3, 1.0)         # x0, x1, z0, z1, height at its front
LECTERN_DRAWER = (578, 592, 104, 52)
KEY = (600, 618, 68)                          # the third-floor key in the lectern drawer
CHART = (408, 178, 104, 124)
CALENDAR = (568, 166, 104, 138)
SEAT = tone("#51606c")
FRAME = CHROME


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.CONFERENCE_WALL, lower=floor04.DADO,
                           dado=0.62, glazed=False, floor=tone("#3a4450"),
                           floor_second=tone("#343d48"), tiles_across=10, tiles_deep=6,
                           peel=0.35, side_shade=0.5, seed="conference"))
    out.add(LIGHT.beam(pic, ((470, 120), (610, 120)), ((380, 760), (750, 760)), opacity=0.06))
    out.add(LIGHT.pool(pic, 560, 760, 280, 90, opacity=0.12))
    out.add(tube_light(pic, 150, 70, 150, lit=False, light=(0, 1)))
    out.add(tube_light(pic, 470, 70, 150, glow=0.75, light=(0, 1)))
    return out


def pinned(pic: Picture):
    """The seating chart and the calendar on the back wall, drawn small as the close-ups draw
    them: the chart's rows of seats, some crossed; the calendar's days, six with stickers."""
    x, y, w, h = CHART
    out = group(note(pic, x, y, w, h, ruled=False, writing=0, angle=-2, seed="chart",
                     light=lit(x, y)))
    out.add(rect(x + 26, y + 12, 52, 8, fill="none", stroke="#3a4450", stroke_width=1.2))
    for row, seats in enumerate(floor04.CROSSED_SEATS):
        for col, crossed in enumerate(seats):
            cx, cy = x + 22 + col * 20, y + 38 + row * 22
            out.add(rect(cx - 6, cy - 6, 12, 12, fill="none", stroke="#3a4450", stroke_width=1.2))
            if crossed == "1":
                out.add(symbol("cross", cx, cy, 7, colour=SIGNAL.base, weight=1.8))
    out.add(circle(x + w / 2, y + 4, 3.5, fill=SIGNAL.base, **ink(1)))
    x, y, w, h = CALENDAR
    out.add(note(pic, x, y + 34, w, h - 34, ruled=False, writing=0, angle=1, seed="calendar",
                 light=lit(x, y)))
    out.add(form(pic, rect(x - 2, y, w + 4, 34, r=2), tone("#7a8c96"), light=lit(x, y),
                 shadow=3, highlight=1.5, line=LINE_FINE))
    stickers = dict(floor04.STICKERS)
    for day in range(1, floor04.MONTH_DAYS + 1):
        col, row = floor04.calendar_cell(day)
        cx, cy = x + 11 + col * 13.5, y + 48 + row * 17
        out.add(rect(cx - 5, cy - 5, 10, 10, fill=PAPER.shadow, opacity=0.6))
        if day in stickers:
            mark = stickers[day]
            ground, colour = floor04.STICKER_COLOURS[mark]
            out.add(circle(cx, cy, 5.5, fill=ground, **ink(0.8)))
            out.add(circle(cx, cy, 2.2, fill=colour))
    out.add(circle(x + w / 2, y + 6, 3.5, fill=CHROME.shadow, **ink(1)))
    return out


def board(pic: Picture, side: str):
    """The whiteboard in its swivel stand: the two uprights on their feet, the board between
    them on its pivots, showing its clean `side` "front" or its scrawled "back"."""
    x0, x1, h0, h1 = BOARD
    z = BOARD_Z
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z), 190, 12, opacity=0.5))
    for ux in (x0 - 0.07, x1 + 0.02):
        out.add(solid(pic, EYE, ux - 0.12, ux + 0.17, 0, 0.05, z - 0.25, z + 0.25, STEEL,
                      light=lit(200, 580), line=LINE_FINE))
        out.add(solid(pic, EYE, ux, ux + 0.05, 0.04, h1 + 0.08, z - 0.02, z + 0.02, CHROME,
                      light=lit(200, 300), line=LINE_FINE))
    tl, tr = EYE.at(x0, h1, z), EYE.at(x1, h1, z)
    bl = EYE.at(x0, h0, z)
    w, h = tr[0] - tl[0], bl[1] - tl[1]
    out.add(form(pic, rect(tl[0] - 6, tl[1] - 6, w + 12, h + 12, r=3), CHROME,
                 light=lit(tl[0], tl[1]), shadow=3, highlight=1.5))
    face = tone("#c9cfcc") if side == "front" else tone("#bfc5c2")
    out.add(rect(tl[0], tl[1], w, h, fill=linear(pic, tl[0], tl[1], tl[0] + w, tl[1] + h,
                                                 [(0, face.light), (1, face.shadow)]),
                 **ink(LINE_FINE)))
    if side == "front":
        # Old marker ghosts wiped half away.
        r = rng("board-front")
        for k in range(5):
            sx, sy = tl[0] + r.uniform(20, w - 80), tl[1] + r.uniform(20, h - 30)
            out.add(scrawl(sx, sy, r.uniform(40, 90), seed=f"ghost{k}", colour="#8a9290", size=6))
    else:
        board_back(out, tl[0], tl[1], w, h)
    for px in (tl[0] - 8, tl[0] + w + 8):
        out.add(form(pic, circle(px, tl[1] + h / 2, 6), CHROME, light=lit(px, tl[1]), shadow=2,
                     highlight=1, line=LINE_FINE))
    out.add(form(pic, rect(tl[0] + w * 0.1, tl[1] + h - 2, w * 0.8, 8, r=2), CHROME,
                 light=lit(tl[0], tl[1] + h), shadow=2, highlight=1, line=LINE_FINE))
    return out


def board_back(out, x: float, y: float, w: float, h: float):
    """The board's back seen from the door: the red capitals and the black ones scrawled over
    them, as the close-up shows them."""
    out.add(floor04.board_letters(x + 8, y + 6, w - 16, h - 12, floor04.RED_INK,
                                  floor04.RED_LETTERS, 9, "red"))
    out.add(floor04.board_letters(x + 8, y + 6, w - 16, h - 12, floor04.BLACK_INK,
                                  floor04.BLACK_LETTERS, 11, "black"))


def long_table(pic: Picture, drawer_state: str, with_eraser: bool):
    x0, x1, z0, z1 = TABLE
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, (z0 + z1) / 2), 200, 40,
                              opacity=0.55))
    # Chairs along its far part first, the table over them, the nearest chairs last.
    for z in (3.0, 2.45):
        out.add(chair(pic, EYE, x0 - 0.32, z, "right", SEAT, FRAME, light=lit(200, 600)))
        out.add(chair(pic, EYE, x1 + 0.32, z, "left", SEAT, FRAME, light=lit(450, 600)))
    out.add(table_solid(pic, EYE, x0, x1, z0, z1, floor04.DESK_WOOD, legs=floor04.DESK_WOOD,
                        height=TABLE_H, apron=0.2, light=lit(300, 560)))
    dx, dy, dw, dh = DRAWER
    out.add(rect(dx - 4, dy - 3, dw + 8, dh + 6, fill=floor04.DESK_WOOD.shadow, **ink(LINE_FINE)))
    light = lit(dx + dw / 2, dy)
    if drawer_state == "closed":
        out.add(drawer_front(pic, dx, dy, dw, dh, tone=floor04.DESK_WOOD, handle="pull",
                             label=False, light=light))
    else:
        out.add(drawer_open(pic, dx, dy, dw, dh, tone=floor04.DESK_WOOD, pull=0.9, light=light))
        if with_eraser:
            out.add(eraser(pic, *ERASER, light=lit(ERASER[0], ERASER[1]), weight=LINE_FINE))
    out.add(chair(pic, EYE, x0 - 0.32, 1.9, "right", SEAT, FRAME, light=lit(150, 650)))
    # Papers left on the table top.
    top = EYE.at(-0.3, TABLE_H, 2.6)
    out.add(note(pic, top[0] - 20, top[1] - 8, 44, 14, ruled=False, writing=0, angle=-6,
                 seed="tablepaper", light=lit(*top)))
    return out


def drawer_pull():
    """The pull of the table's shut drawer, for its touch-point handle."""
    x, y, w, h = DRAWER
    half = min(w * 0.36, 110) / 2
    return x + w / 2 - half, y + h * 0.5 - 5, half * 2, 10


def lectern(pic: Picture, state: str, with_key: bool):
    x0, x1, z0, z1, height = LECTERN
    wood = floor04.PANEL
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z0 + 0.2), 110, 16, opacity=0.6))
    out.add(solid(pic, EYE, x0 - 0.04, x1 + 0.04, 0, 0.08, z0 - 0.04, z1 + 0.04, wood,
                  light=lit(600, 800)))
    out.add(solid(pic, EYE, x0, x1, 0.08, height, z0, z1, wood, light=lit(600, 650)))
    # The sloping desk on top, high at the back.
    a = EYE.at
    desk = [a(x0 - 0.05, height + 0.16, z1 + 0.02), a(x1 + 0.05, height + 0.16, z1 + 0.02),
            a(x1 + 0.05, height, z0 - 0.06), a(x0 - 0.05, height, z0 - 0.06)]
    out.add(form(pic, polygon(desk), wood, light=(0, -1), shadow=3, highlight=2))
    lip = [a(x0 - 0.05, height + 0.02, z0 - 0.06), a(x1 + 0.05, height + 0.02, z0 - 0.06),
           a(x1 + 0.05, height - 0.03, z0 - 0.06), a(x0 - 0.05, height - 0.03, z0 - 0.06)]
    out.add(polygon(lip, fill=wood.shadow, **ink(LINE_FINE)))
    # A panel on the front, the drawer in it, the letter dials above the drawer.
    fl, fr = a(x0 + 0.05, height - 0.08, z0), a(x1 - 0.05, 0.15, z0)
    out.add(rect(fl[0], fl[1], fr[0] - fl[0], fr[1] - fl[1], fill=wood.shadow, opacity=0.5,
                 **ink(1.2)))
    dx, dy, dw, dh = LECTERN_DRAWER
    out.add(rect(dx - 4, dy - 3, dw + 8, dh + 6, fill=wood.shadow, **ink(LINE_FINE)))
    light = lit(dx + dw / 2, dy)
    if state == "closed":
        out.add(drawer_front(pic, dx, dy, dw, dh, tone=wood, handle="knob", label=False,
                             light=light))
    else:
        out.add(drawer_open(pic, dx, dy, dw, dh, tone=wood, handle="knob", pull=0.9,
                            light=light))
        if with_key:
            kx, ky, length = KEY
            out.add(key(pic, kx, ky, length, angle=-4, kind="flat", metal=CHROME,
                        light=lit(kx, ky - 60), line=2))
            out.add(form(pic, circle(kx, ky, 11), SIGNAL, light=lit(kx, ky), shadow=2,
                         highlight=1, line=LINE_FINE))
    dial_y = dy - 34
    out.add(form(pic, rect(dx + 2, dial_y, dw - 4, 24, r=3), tone("#3a3026"), light=light,
                 shadow=2, highlight=1, line=LINE_FINE))
    for k in range(5):
        cx = dx + 12 + k * (dw - 24) / 4
        out.add(rect(cx - 7, dial_y + 3, 14, 18, r=2, fill=BRASS.base, **ink(1)))
        out.add(stroke_text("A", cx, dial_y + 6, 11, colour=INK, weight=1.6, anchor="middle"))
    return out


def lectern_knob():
    x, y, w, h = LECTERN_DRAWER
    return x + w / 2 - 12, y + h / 2 - 8, 24, 14


def stacked_chairs(pic: Picture):
    """A side table on the right with chairs stacked on it upside down, and one chair left
    standing askew by the wall."""
    out = group(table_solid(pic, EYE, 1.3, 2.1, 3.1, 3.7, floor04.DESK_WOOD,
                            light=lit(600, 520)))
    out.add(chair(pic, EYE, 1.55, 3.4, "toward", SEAT, FRAME, light=lit(600, 520)))
    out.add(chair(pic, EYE, -1.7, 2.8, "right", SEAT, FRAME, light=lit(150, 560)))
    return out


def scene(pic: Picture, board_side: str = "back", drawer_state: str = "open",
          eraser_there: bool = False, lectern_state: str = "open", key_there: bool = False):
    """The whole room in the given state, back to front."""
    return group(room(pic), pinned(pic), board(pic, board_side), stacked_chairs(pic),
                 long_table(pic, drawer_state, eraser_there), lectern(pic, lectern_state, key_there))
