"""bg_game03_05, the operating theatre: glazed tiles to the ceiling, the wall of film viewers
across the back with its lighting panel, the breaker box high on the right; the anaesthesia
cart on the left, its monitor on top and its drawer below, the blood pressure monitor on its
stand beside it; the heart machine in the middle, its cradle in plain sight under the glass
bell; the specimen cabinet by the back wall on the right and the low instrument cabinet in the
right foreground. The operating table stands empty behind the machine under the one lamp
that still works, flickering.

States (the background: the cart's drawer open and empty, the arm in the cuff):
    drawer "closed" / "open", card (in the open drawer); cuff "empty" / "arm".
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import BRASS, CHROME, ENAMEL, INK, PAPER, STEEL, mix, tone
from ..perspective import Perspective
from ..room.cabinets import drawer_front, drawer_open, glass_doors
from ..room.film_viewers import film_viewer, XRAYS
from ..room.heart_machine import heart_machine
from ..room.dial_locks import dial_lock
from ..room.shell import room_shell
from ..room.blocks import block
from ..room.theatre import (anaesthesia_monitor, bp_monitor, bp_socket, breaker_box,
                            cuff_hose, or_lamp)
from ..space import Space
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, path, polygon, rect
from ..things.medical import mannequin_arm
from . import floor03

S = Space(ceiling=3.0)
Z_BACK = 3.0
BACK = (0, S.point(0, S.ceiling, Z_BACK)[1], 750, S.point(0, 0, Z_BACK)[1])
LAMP = (375, 78, 200)                       # the theatre lamp: centre and width
LIGHT = Light(source=(375, 100), colour=floor03.VIEWER_LIGHT, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

FILM_WALL = (206, 126, 338, 158)            # the six viewers, two rows of three
LIGHT_PANEL = (270, 288, 210, 22)
BREAKER = (608, 138, 104, 136)
CART = ((-1.18, -0.52), (0.0, 0.98), (2.0, 2.45))
MONITOR = (34, 234, 152, 142)
DRAWER = (42, 628, 156, 46)                 # the cart drawer's hole
CARD = (80, 642, 100, 30)
STAND = (1.9, -0.45)                        # the blood pressure monitor's stand: z, x
SPHYGMO = (186, 436, 88, 84)
MACHINE = (292, 424, 216, 322)
SPECIMEN = ((0.95, 1.8), (0.0, 1.66), (2.84, 3.0))
INSTRUMENTS = ((0.4, 0.86), (0.0, 0.58), (1.42, 1.8))


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def theatre(pic: Picture):
    out = group(room_shell(pic, BACK, Perspective(), paint=floor03.THEATRE_TILE,
                           lower=floor03.THEATRE_TILE, dado=0.06, floor=floor03.TERRAZZO,
                           floor_second=floor03.TERRAZZO_SECOND, tiles_across=7, tiles_deep=5,
                           peel=0.2, side_shade=0.4, seed="theatre"))
    # A drain in the terrazzo under the table, stains round it long dried.
    dx, dy = S.point(0, 0, 2.6)
    out.add(ellipse(dx, dy, 26, 7, fill=INK, opacity=0.8))
    out.add(ellipse(dx + 20, dy + 6, 70, 14, fill=floor03.TERRAZZO.shadow, opacity=0.5))
    return out


def film_wall(pic: Picture):
    x, y, w, h = FILM_WALL
    out = group(rect(x - 8, y - 8, w + 16, h + 16 + 30, r=4, fill=floor03.STEEL_DARK.shadow,
                     **ink()))
    vw, vh = (w - 2 * 10) / 3, (h - 10) / 2
    for k, film in enumerate(XRAYS):
        vx, vy = x + (k % 3) * (vw + 10), y + (k // 3) * (vh + 10)
        out.add(film_viewer(pic, vx, vy, vw, vh, film=film, lit=0.55, weight=1.6))
    px, py, pw, ph = LIGHT_PANEL
    for k in range(2):
        hx = px + k * pw / 2
        out.add(form(pic, rect(hx + 2, py, pw / 2 - 4, ph, r=2), tone("#b9c2bf"),
                     light=lit(hx, py), shadow=2, highlight=1, line=LINE_FINE))
        out.add(rect(hx + pw / 4 - 6, py + 5, 12, ph - 10, r=2, fill="#2a2f33"))
    return out


def breaker(pic: Picture):
    x, y, w, h = BREAKER
    return group(rect(x + 6, y + 8, w, h, fill=INK, opacity=0.35, filter=blur(pic, 5)),
                 breaker_box(pic, x, y, w, h, weight=2, light=lit(x, y)),
                 line(x + w / 2, y + h, x + w / 2, BACK[3] - 40, stroke=INK, stroke_width=6),
                 line(x + w / 2, y + h, x + w / 2, BACK[3] - 40, stroke=STEEL.shadow,
                      stroke_width=3))


def table(pic: Picture):
    """The operating table behind the machine: its padded top and its single column."""
    out = group(block(pic, S, (-0.12, 0.12), (0.0, 0.8), (2.7, 2.85), CHROME,
                      light=lit(375, 500)).group)
    top = block(pic, S, (-0.72, 0.72), (0.8, 0.92), (2.55, 2.95),
                tone("#3f5f58"), light=lit(375, 480))
    out.add(top.group)
    out.add(LIGHT.pool(pic, 375, 480, 220, 40, opacity=0.25))
    return out


def lamp(pic: Picture):
    cx, cy, w = LAMP
    return group(LIGHT.beam(pic, ((cx - w * 0.3, cy + 10), (cx + w * 0.3, cy + 10)),
                            ((cx - 260, 620), (cx + 260, 620)), opacity=0.08),
                 or_lamp(pic, cx, cy, w, lit=0.55, light=(0, -1)))


def cart(pic: Picture, drawer_state: str, card: bool):
    (x0, x1), (h0, h1), (z0, z1) = CART
    body = block(pic, S, (x0, x1), (0.14, h1), (z0, z1), ENAMEL, light=lit(120, 600))
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.15), 120, 16))
    for wx in (x0 + 0.06, x1 - 0.06):
        foot = S.point(wx, 0.06, z0 + 0.02)
        out.add(line(foot[0], foot[1] - 20, foot[0], foot[1], stroke=INK, stroke_width=5))
        out.add(circle(foot[0], foot[1], 9, fill="#2a2f33", **ink(LINE_FINE)))
    out.add(body.group)
    # A shelf top with a rim, the monitor on its arm above it.
    mx, my, mw, mh = MONITOR
    pole = S.point(x0 + 0.2, h1, z0 + 0.2)
    out.add(line(pole[0], pole[1], pole[0], my + mh - 4, stroke=INK, stroke_width=9))
    out.add(line(pole[0], pole[1], pole[0], my + mh - 4, stroke=CHROME.shadow, stroke_width=5))
    out.add(anaesthesia_monitor(pic, mx, my, mw, mh, numerals=False, weight=2,
                                light=lit(mx, my)))
    # Its front: two small drawers above, the big drawer that opens below them.
    fx, fy, fw, fh = body.front_rect(0, 0, 1, 1)
    for k in range(2):
        out.add(drawer_front(pic, fx + 8, fy + 10 + k * 42, fw - 16, 34, tone=ENAMEL,
                             handle="pull", label=False, light=lit(fx, fy)))
    dx, dy, dw, dh = DRAWER
    out.add(rect(dx - 3, dy - 3, dw + 6, dh + 6, fill=INK, opacity=0.6))
    light = lit(dx + dw / 2, dy)
    if drawer_state == "closed":
        out.add(drawer_front(pic, dx, dy, dw, dh, tone=ENAMEL, handle="pull", label=True,
                             light=light))
    else:
        out.add(drawer_open(pic, dx, dy, dw, dh, tone=ENAMEL, pull=1.0, light=light))
        # Cotton wool and a roll of tape left in it.
        out.add(ellipse(dx + dw * 0.82, dy + dh * 0.5, 14, 8, fill=PAPER.light, **ink(1.2)))
        if card:
            cx, cy, cw, ch = CARD
            out.add(form(pic, polygon([(cx + 4, cy), (cx + cw, cy + 2), (cx + cw - 4, cy + ch),
                                       (cx, cy + ch - 2)]), PAPER, light=light, shadow=2,
                         highlight=1, line=1.5))
            for k, kind in enumerate(floor03.POWER_UP):
                gx = cx + cw * (0.12 + 0.15 * k)
                out.add(circle(gx, cy + ch * 0.55, 3.2, fill="#3a3f47"))
    return out


def sphygmo(pic: Picture, cuff: str):
    """The blood pressure monitor on its rolling stand in front of the cart, a little tray
    under it: the cuff hanging empty from its hook, or wrapped round the mannequin's arm lying
    in the tray, the display lit."""
    z, x = STAND
    bx, by, bw, bh = SPHYGMO
    foot = S.point(x, 0, z)
    out = group(LIGHT.contact(pic, foot[0], foot[1], 40, 8))
    for dx in (-26, 0, 26):
        out.add(line(foot[0], foot[1] - 8, foot[0] + dx, foot[1], stroke=INK, stroke_width=4))
        out.add(circle(foot[0] + dx, foot[1], 4, fill="#2a2f33", **ink(1)))
    out.add(line(foot[0], foot[1] - 6, foot[0], by + bh, stroke=INK, stroke_width=7))
    out.add(line(foot[0], foot[1] - 6, foot[0], by + bh, stroke=CHROME.base, stroke_width=4))
    tray_y = S.point(x, 0.8, z)[1]
    out.add(form(pic, path(f"M{bx + 2} {tray_y - 6} H{bx + bw - 2} L{bx + bw - 8} {tray_y + 6} "
                           f"H{bx + 8} Z"), CHROME, light=lit(bx, tray_y), shadow=2,
                 highlight=1, line=1.6))
    out.add(bp_monitor(pic, bx, by, bw, bh, reading=floor03.READING if cuff == "arm" else None,
                       weight=1.8, light=lit(bx, by)))
    sx, sy = bp_socket(bx, by, bw, bh)
    cuff_tone = tone("#3c4a5a")
    if cuff == "arm":
        ax, ay = bx + 6, tray_y - 10
        out.add(mannequin_arm(pic, ax, ay, bw - 10, angle=-6, light=lit(ax, ay), weight=1.6))
        out.add(cuff_hose(sx, sy, bx + bw * 0.45, ay - 8, sag=8, weight=1.2))
        out.add(form(pic, rect(bx + bw * 0.22, ay - 14, bw * 0.3, 18, r=4), cuff_tone,
                     light=lit(ax, ay), shadow=2, highlight=1, line=1.6))
    else:
        hook = (bx + bw - 4, by + bh * 0.5)
        out.add(circle(*hook, 3, fill=CHROME.base, **ink(1)))
        cx, cy = bx + bw - 22, by + bh + 4
        out.add(cuff_hose(sx, sy, cx + 10, cy + 4, sag=10, weight=1.2))
        out.add(form(pic, path(f"M{cx} {cy} h22 l-3 34 h-16 Z"), cuff_tone,
                     light=lit(cx, cy), shadow=3, highlight=1, line=1.6))
        out.add(line(hook[0], hook[1], cx + 12, cy, stroke=INK, stroke_width=2))
    return out


def machine(pic: Picture):
    x, y, w, h = MACHINE
    return group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.6, 16),
                 heart_machine(pic, x, y, w, h, lit=False, light=lit(x + w / 2, y),
                               weight=2.2))


def specimen_cabinet(pic: Picture):
    (x0, x1), (h0, h1), (z0, z1) = SPECIMEN
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), ENAMEL, light=lit(640, 400))
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0), 100, 10), body.group)
    gx, gy, gw, gh = body.front_rect(0.06, 0.24, 0.94, 0.96)
    out.add(glass_doors(pic, gx, gy, gw, gh, shelves=3, seed="specimens",
                        light=lit(gx, gy)))
    lx, ly, lw, lh = body.front_rect(0.2, 0.1, 0.8, 0.2)
    out.add(dial_lock(pic, lx, ly, lw, lh, count=6, plate=CHROME, light=lit(lx, ly)))
    return out


def instrument_cabinet(pic: Picture):
    (x0, x1), (h0, h1), (z0, z1) = INSTRUMENTS
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), tone(mix(ENAMEL.base, STEEL.base, 0.3)),
                 light=lit(640, 760))
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.12), 120, 18), body.group)
    dx, dy, dw, dh = body.front_rect(0.06, 0.06, 0.94, 0.94)
    out.add(form(pic, rect(dx, dy, dw, dh, r=3), ENAMEL, light=lit(dx, dy), shadow=5,
                 highlight=2))
    lx, ly, lw, lh = body.front_rect(0.18, 0.56, 0.82, 0.72)
    out.add(dial_lock(pic, lx, ly, lw, lh, count=4, plate=BRASS, light=lit(lx, ly)))
    hx, hy = body.on_front(0.86, 0.4)
    out.add(form(pic, rect(hx - 5, hy - 18, 10, 36, r=4), CHROME, light=lit(hx, hy), shadow=2,
                 highlight=1, line=LINE_FINE))
    # Trays and a kidney dish left on its top.
    tx, ty = body.on_top(0.5, 0.5)
    out.add(ellipse(tx, ty, 48, 12, fill=CHROME.base, **ink(LINE_FINE)))
    out.add(ellipse(tx, ty - 2, 40, 8, fill=CHROME.shadow))
    return out


def drawer_pull() -> tuple[float, float, float, float]:
    """The pull of the cart's shut drawer (kit.drawer_front's "pull"), for its handle."""
    x, y, w, h = DRAWER
    half = min(w * 0.36, 110) / 2
    return x + w / 2 - half, y + h * 0.58 - 5, half * 2, 10


def scene(pic: Picture, drawer_state: str = "open", card: bool = False, cuff: str = "arm"):
    """The whole view in the given state, back to front."""
    return group(theatre(pic), film_wall(pic), breaker(pic), specimen_cabinet(pic),
                 table(pic), lamp(pic), machine(pic), cart(pic, drawer_state, card),
                 sphygmo(pic, cuff), instrument_cabinet(pic))
