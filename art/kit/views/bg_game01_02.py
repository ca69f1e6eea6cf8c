"""bg_game01_02, the morgue's freezer wall: the bank of square freezer doors on the left (one
with a rusted latch), the four-handed clock high on the right over the autopsy desk, the
second body on its trolley in the foreground with the tag at its foot. The same tube as
bg_game01_01 lights it.

States (the background: everything open and taken): clock "closed" / "open", key (in the open
clock); freezer "closed" / "open", desk key (in it); drawer "closed" / "open", vial (in it).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..palette import BRASS, CHROME, ENAMEL, INK, SHEET, STEEL
from ..perspective import Perspective
from ..room.beds import body_under_sheet, gurney
from ..room.cabinets import drawer_front, drawer_open
from ..room.clocks import ClockHand, clock_opened, wall_clock
from ..room.freezers import STAINLESS, freezer_door, freezer_open
from ..room.lamps import tube_light
from ..room.shell import room_shell
from ..room.tables import table
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, path, rect
from ..things.glassware import vial
from ..things.keys import key
from ..things.notes import note
from ..things.tags import tag
from . import floor01

P = Perspective()
BACK = (0, 80, 750, 640)
LIGHT = Light(source=(400, 46), colour=floor01.TUBE, reach=950, strength=0.24)
FINISH = ViewFinish(LIGHT, grain=floor01.GRAIN, vignette=floor01.VIGNETTE)

BANK = (0, 90, 306, 550)                    # the freezer bank's frame on the wall
DOOR = 170                                  # each freezer door's side
COLUMNS = (-65, 115)                        # left edges of the door columns
ROWS = (100, 280, 460)                      # top edges of the door rows
FREEZER = (115, 280)                        # the door that opens (the rusted one)
KEY_IN_FREEZER = ((176, 418), 52, -12)      # the desk key on the compartment's tray
CLOCK = (530, 220, 90)                      # centre and radius
CLOCK_KEY = ((514, 236), 56, -35)           # the small brass key in the clock's hollow
DESK_TOP = (430, 522, 240, 1.22)            # near edge x, y, width, depth
DRAWER = (452, 534, 196, 56)                # the drawer's hole under the desk top
DRAWER_PULL = 0.75
VIAL = (540, 524, 20, 64)                   # the vial lying in the open drawer (before turning)
TROLLEY = (40, 716, 350, 180)
BODY = (50, 738, 330)
TOE_TAG = (356, 750, 30, 46)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def hands(face_r: float) -> list[ClockHand]:
    """The clock's four hands where the puzzle starts them (DESIGN.md section 7): red right,
    blue up, green down-left, black down-right; four lengths, the black one shortest and widest
    beneath, the red one longest and thinnest on top."""
    return [ClockHand(angle, length, face_r * width, colour) for angle, length, width, colour in
            ((135, 0.47, 0.22, floor01.HAND_BLACK), (225, 0.64, 0.18, floor01.HAND_GREEN),
             (0, 0.8, 0.145, floor01.HAND_BLUE), (90, 0.94, 0.11, floor01.HAND_RED))]


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor01.WALL, lower=floor01.GLAZE, dado=0.52,
                           floor=floor01.FLOOR, floor_second=floor01.FLOOR_SECOND,
                           tiles_across=9, tiles_deep=6, peel=0.55, seed="freezers"))
    out.add(LIGHT.beam(pic, ((300, 60), (500, 60)), ((120, 640), (700, 640)), opacity=0.06))
    out.add(tube_light(pic, 300, 28, 200, glow=0.85, light=(0, 1)))
    # A notice pinned between the bank and the clock, its writing too faded to read.
    out.add(note(pic, 332, 196, 72, 96, angle=3, ruled=False, writing=5, seed="notice",
                 light=lit(360, 240)))
    out.add(circle(368, 200, 4, fill=BRASS.shadow, **ink(LINE_FINE)))
    # A dead wall telephone on the right.
    px, py = 684, 300
    out.add(form(pic, rect(px, py, 46, 82, r=6), ENAMEL, light=lit(px, py), shadow=5))
    out.add(form(pic, rect(px - 10, py + 6, 16, 66, r=7), STEEL, light=lit(px, py), shadow=3))
    out.add(path(f"M{px - 2} {py + 72} q-8 40 6 70 q10 24 30 10", fill="none", stroke=INK,
                 stroke_width=3))
    return out


def bank(pic: Picture, freezer_state: str, desk_key: bool):
    x, y, w, h = BANK
    r = rng("bank")
    out = group(form(pic, rect(x - 20, y, w + 20, h, r=2), STEEL, light=lit(150, 360),
                     shadow=6, highlight=2))
    out.add(rect(x - 20, y + h - 12, w + 20, 12, fill=INK, opacity=0.6))
    for cx in COLUMNS:
        for cy in ROWS:
            if (cx, cy) == FREEZER and freezer_state == "open":
                continue
            out.add(freezer_door(pic, cx, cy, DOOR, DOOR, metal=STAINLESS,
                                 rust=0.9 if (cx, cy) == FREEZER else r.uniform(0, 0.25),
                                 seed=f"door{cx}{cy}", light=lit(cx + DOOR / 2, cy)))
    if freezer_state == "open":
        fx, fy = FREEZER
        out.add(freezer_open(pic, fx, fy, DOOR, DOOR, metal=STAINLESS, swing=0.22,
                             light=lit(fx, fy)))
        if desk_key:
            (kx, ky), length, angle = KEY_IN_FREEZER
            out.add(key(pic, kx, ky, length, angle=angle, kind="flat", metal=CHROME,
                        light=lit(kx, ky - 60), line=2))
    return out


def clock(pic: Picture, state: str, brass_key: bool):
    cx, cy, r = CLOCK
    out = group(LIGHT.shadow(pic, [(cx - r, cy), (cx, cy - r), (cx + r, cy), (cx, cy + r)],
                             length=26, opacity=0.4))
    face_r = r * 0.84
    if state == "closed":
        out.add(wall_clock(pic, cx, cy, r, hands(face_r), light=lit(cx, cy)))
        return out
    out.add(clock_opened(pic, cx, cy, r, hands(face_r), light=lit(cx, cy)))
    if brass_key:
        (kx, ky), length, angle = CLOCK_KEY
        out.add(key(pic, kx, ky, length, angle=angle, kind="bit", light=lit(kx, ky - 80),
                    line=2))
        out.add(tag(pic, kx - 28, ky - 6, 20, 30, angle=-16, string=(kx - 8, ky),
                    light=lit(kx, ky), weight=1.6))
    return out


def desk(pic: Picture, drawer_state: str, with_vial: bool):
    x, y, w, depth = DESK_TOP
    out = group(LIGHT.contact(pic, x + w / 2, 700, w * 0.6, 14))
    out.add(table(pic, P, x, y, w, depth, thickness=12, legs=170, top=ENAMEL, frame=CHROME,
                  leg_inset=8, light=lit(x + w / 2, y)))
    # On the desk: a kidney dish and a stack of old forms.
    out.add(note(pic, 592, 500, 56, 20, ruled=False, writing=0, seed="forms",
                 light=lit(620, 500)))
    out.add(path("M452 514 q28 -14 58 -4 q10 6 -2 10 q-26 6 -56 2 Z", fill=CHROME.base,
                 **ink(LINE_FINE)))
    dx, dy, dw, dh = DRAWER
    out.add(rect(dx - 6, dy - 2, dw + 12, dh + 8, fill=ENAMEL.shadow, **ink(LINE_FINE)))
    light = lit(dx + dw / 2, dy)
    if drawer_state == "closed":
        out.add(drawer_front(pic, dx, dy, dw, dh, handle="pull", keyhole=True, light=light))
        return out
    out.add(drawer_open(pic, dx, dy, dw, dh, pull=DRAWER_PULL, light=light))
    if with_vial:
        vx, vy, vw, vh = VIAL
        out.add(group(vial(pic, vx, vy, vw, vh, liquid="#b6c7a4", level=0.8,
                           light=(-1, 0), line=2),
                      transform=f"rotate(-78 {vx + vw / 2} {vy + vh / 2})"))
    return out


def trolley(pic: Picture):
    x, y, w, h = TROLLEY
    out = group(LIGHT.contact(pic, x + w / 2, y + h - 4, w * 0.55, 16))
    out.add(gurney(pic, x, y, w, h, mattress=None, light=lit(x + w / 2, y)))
    bx, surface, length = BODY
    out.add(body_under_sheet(pic, bx, surface, length, drape=38, sheet=SHEET, head="left",
                             light=lit(bx + length / 2, surface - 40)))
    # The toe tag hanging from under the sheet at the feet, four dots of colour on it.
    tx, ty, tw, th = TOE_TAG
    out.add(tag(pic, tx, ty, tw, th, angle=-6, string=(bx + length * 0.95, surface - 6),
                light=lit(tx, ty), weight=1.6))
    for k, colour in enumerate((floor01.HAND_RED, floor01.HAND_BLUE, floor01.HAND_GREEN,
                                floor01.HAND_BLACK)):
        out.add(circle(tx + 8 + (k % 2) * 14, ty + 22 + (k // 2) * 12, 3.2, fill=colour))
    return out


def scene(pic: Picture, clock_state: str = "open", brass_key: bool = False,
          freezer_state: str = "open", desk_key: bool = False, drawer_state: str = "open",
          with_vial: bool = False):
    return group(room(pic), bank(pic, freezer_state, desk_key),
                 clock(pic, clock_state, brass_key), desk(pic, drawer_state, with_vial),
                 trolley(pic))

