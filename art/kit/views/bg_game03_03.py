"""bg_game03_03, room 202, the child's room, the one warm place of the hospital: striped
wallpaper once pink, a small bed along the left wall with the bead string hanging from its
tall head post, the music box on a shelf on the back wall, the bedside cabinet with its lamp
right of the bed and the toy chest in the right foreground. The lamp on the cabinet lights it.

States (the background: the drawer open and empty, the chest open and empty):
    drawer "closed" / "open", book (in the open drawer); chest "closed" / "open", coin (in it).
"""
from __future__ import annotations

import math

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..palette import BRASS, CHROME, INK, PAPER, SHEET, mix, tone
from ..perspective import Perspective
from ..room.boards import boarded_floor
from ..room.cabinets import drawer_front, drawer_open
from ..room.shell import room_shell
from ..room.shelves import wall_shelf
from ..room.blocks import block
from ..room.table_lamps import table_lamp
from ..space import Space
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, path, polygon, rect
from ..things.beads import bead_string
from ..things.books import book_lying
from ..things.coins import coin
from ..things.music_box import music_box
from . import floor03

S = Space(ceiling=2.6)
P = Perspective()
LEFT_X = -1.1
Z_BACK = 2.9
BACK = (S.point(LEFT_X, 0, Z_BACK)[0], S.point(0, S.ceiling, Z_BACK)[1], 750,
        S.point(0, 0, Z_BACK)[1])
LAMP = (0.62, 0.75, 2.42)              # the lamp's foot: x, height, z
LIGHT = Light(source=(S.point(0.62, 1.05, 2.42)[0], S.point(0.62, 1.05, 2.42)[1]),
              colour=floor03.NIGHT_LIGHT, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

BED = ((-1.05, 0.25), (2.0, 2.75))     # x from, to; z from, to
CABINET = ((0.35, 0.88), (0.0, 0.76), (2.2, 2.62))
DRAWER_H = (0.6, 0.72)                 # the drawer front's foot and top on the cabinet
CHEST = ((0.17, 0.8), (0.0, 0.3), (1.418, 1.698))
MUSIC_BOX = (500, 280, 110, 89)
SHELF = (480, 369, 150)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def walls(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor03.NURSERY_WALL,
                           lower=floor03.TOY_WOOD, dado=0.64, floor=floor03.BOARDS,
                           tiles_across=6, tiles_deep=4, peel=0.25, glazed=False,
                           side_shade=0.45, seed="nursery"))
    out.add(boarded_floor(pic, BACK, P, floor03.BOARDS, boards=16, seed="nursery-boards"))
    x0, y0, x1, y1 = BACK
    dado_y = y0 + (y1 - y0) * 0.64
    # Wallpaper stripes: straight on the back wall, in perspective on the left wall.
    stripes = group(fill=floor03.NURSERY_STRIPE.base, opacity=0.35)
    k = 0
    sx = x0 + 8
    while sx < x1:
        stripes.add(rect(sx, y0, 9, dado_y - y0))
        stripes.add(circle(sx + 4.5 + 13, y0 + 40 + (k % 3) * 90, 3.5))
        sx += 26
        k += 1
    out.add(stripes)
    left = S.side_wall(LEFT_X, 1.3, Z_BACK, top=S.ceiling)
    for j in range(12):
        u = j / 12
        a, b = left.point(u, 0.36), left.point(u, 1)
        c, d = left.point(u + 0.025, 0.36), left.point(u + 0.025, 1)
        out.add(polygon([a, b, d, c], fill=floor03.NURSERY_STRIPE.base, opacity=0.3))
    out.add(rect(x0, dado_y - 3, x1 - x0, 6, fill=floor03.TOY_WOOD.light, opacity=0.6))
    # A child's drawing pinned to the wall: a house, a sun, two figures holding hands.
    out.add(drawing(pic, 300, 200))
    out.add(window(pic))
    return out


def drawing(pic: Picture, x: float, y: float):
    out = group(form(pic, rect(x, y, 92, 70), PAPER, light=lit(x, y), shadow=2, highlight=1,
                     line=LINE_FINE))
    out.add(circle(x + 76, y + 16, 8, fill="#d9a640", opacity=0.8))
    out.add(path(f"M{x + 14} {y + 50} v-16 l12 -10 l12 10 v16 Z", fill="none",
                 stroke="#8a3b33", stroke_width=2))
    for fx, h in ((x + 52, 24), (x + 66, 17)):
        out.add(circle(fx, y + 62 - h, 3.2, fill="none", stroke="#3a5a8a", stroke_width=1.8))
        out.add(line(fx, y + 65 - h, fx, y + 62, stroke="#3a5a8a", stroke_width=1.8))
    out.add(line(x + 52, y + 50, x + 66, y + 52, stroke="#3a5a8a", stroke_width=1.6))
    out.add(circle(x + 46, y + 3, 2.5, fill="#b3312c", **ink(1)))
    return out


def window(pic: Picture):
    """A small window high in the back wall, its curtains drawn, the night behind."""
    x, y, w, h = 170, 170, 96, 120
    out = group(rect(x - 6, y - 6, w + 12, h + 12, fill=floor03.TOY_WOOD.shadow, **ink()))
    out.add(rect(x, y, w, h, fill="#141c26"))
    out.add(line(x + w / 2, y, x + w / 2, y + h, stroke=floor03.TOY_WOOD.base, stroke_width=4))
    out.add(line(x, y + h / 2, x + w, y + h / 2, stroke=floor03.TOY_WOOD.base, stroke_width=4))
    curtain = tone(mix(floor03.NURSERY_STRIPE.base, "#8e6f78", 0.4))
    for side in (-1, 1):
        cx = x + (0 if side < 0 else w)
        d = (f"M{cx - side * 4} {y - 14} H{cx + side * 40} Q{cx + side * 22} {y + h * 0.5} "
             f"{cx + side * 34} {y + h + 16} H{cx - side * 8} Z")
        out.add(form(pic, path(d), curtain, light=lit(cx, y), shadow=5, highlight=2))
    out.add(rect(x - 20, y - 20, w + 40, 8, r=4, fill=BRASS.shadow, **ink(LINE_FINE)))
    return out


def shelf(pic: Picture):
    x, y, w = SHELF
    out = group(wall_shelf(pic, x, y, w, tone=floor03.TOY_WOOD, light=lit(x + w / 2, y)))
    out.add(music_box(pic, *MUSIC_BOX, light=lit(555, 320), weight=2))
    # A rag doll slumped at the shelf's end.
    dx, dy = x + w - 20, y
    out.add(form(pic, ellipse(dx, dy - 16, 11, 15), tone("#9c8173"), light=lit(dx, dy),
                 shadow=3, highlight=1, line=LINE_FINE))
    out.add(form(pic, circle(dx, dy - 38, 9), tone("#d3c2b0"), light=lit(dx, dy), shadow=2,
                 highlight=1, line=LINE_FINE))
    return out


def bed(pic: Picture):
    (x0, x1), (z0, z1) = BED
    wood = floor03.TOY_WOOD
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.1), 220, 22))
    # The dark beneath, the legs, the side rail.
    under = block(pic, S, (x0 + 0.03, x1 - 0.03), (0.0, 0.24), (z0 + 0.02, z1 - 0.05),
                  tone(mix(wood.shadow, "#000000", 0.4)), light=lit(250, 700))
    out.add(under.group)
    for lx in (x0 + 0.02, x1 - 0.07):
        out.add(block(pic, S, (lx, lx + 0.05), (0, 0.24), (z0, z0 + 0.05), wood,
                      light=lit(250, 700)).group)
    # The far head post, the headboard, then the mattress and its quilt.
    out.add(block(pic, S, (x0, x0 + 0.06), (0, 1.3), (z1 - 0.06, z1), wood,
                  light=lit(100, 500)).group)
    out.add(block(pic, S, (x0, x0 + 0.04), (0.24, 0.95), (z0 + 0.04, z1 - 0.06), wood,
                  light=lit(100, 500)).group)
    rail = block(pic, S, (x0 + 0.04, x1 - 0.04), (0.22, 0.4), (z0, z1 - 0.04), wood,
                 light=lit(250, 640))
    out.add(rail.group)
    quilt = tone(mix(floor03.NURSERY_STRIPE.base, "#b08a93", 0.35))
    mattress = block(pic, S, (x0 + 0.05, x1 - 0.05), (0.4, 0.55), (z0 + 0.02, z1 - 0.06),
                     quilt, light=lit(250, 620), top=tone(mix(quilt.light, "#ffffff", 0.1)))
    out.add(mattress.group)
    # The quilt falls over the rail's front in soft scallops; a patch and stitching.
    fx0, fy0 = S.point(x0 + 0.05, 0.42, z0 - 0.01)
    fx1, _ = S.point(x1 - 0.05, 0.42, z0 - 0.01)
    hem = fy0 + 34
    d = f"M{fx0} {fy0 - 8} H{fx1} V{hem - 6}"
    px = fx1
    while px > fx0 + 1:
        nx = max(fx0, px - 38)
        d += f" Q{(px + nx) / 2} {hem + 8} {nx} {hem - 6}"
        px = nx
    d += " Z"
    out.add(form(pic, path(d), quilt, light=lit(250, 640), shadow=6, highlight=2))
    for k in range(1, 6):
        sx = fx0 + (fx1 - fx0) * k / 6
        out.add(line(sx, fy0 - 6, sx, hem - 8, stroke=quilt.shadow, stroke_width=1.5,
                     stroke_dasharray="4 4", opacity=0.8))
    # The pillow at the head, a worn rabbit on it.
    pa = S.point(x0 + 0.1, 0.6, z0 + 0.16)
    pb = S.point(x0 + 0.45, 0.6, z0 + 0.16)
    out.add(form(pic, path(f"M{pa[0]} {pa[1]} Q{(pa[0] + pb[0]) / 2} {pa[1] - 30} {pb[0]} "
                           f"{pb[1]} Q{pb[0] + 8} {pb[1] + 18} {(pa[0] + pb[0]) / 2} "
                           f"{pa[1] + 20} Q{pa[0] - 10} {pa[1] + 16} {pa[0]} {pa[1]} Z"),
                 tone("#cbbfb4"), light=lit(150, 560), shadow=5, highlight=2))
    rx, ry = S.point(x0 + 0.36, 0.62, z0 + 0.3)
    bunny = tone("#b9aca0")
    for ex in (-7, 5):
        out.add(form(pic, ellipse(rx + ex, ry - 32, 4.5, 13), bunny, light=lit(rx, ry),
                     shadow=2, highlight=1, line=LINE_FINE))
    out.add(form(pic, ellipse(rx, ry, 20, 16), bunny, light=lit(rx, ry), shadow=3,
                 highlight=1, line=LINE_FINE))
    out.add(form(pic, circle(rx, ry - 16, 11), bunny, light=lit(rx, ry), shadow=2,
                 highlight=1, line=LINE_FINE))
    # The foot board and its two short posts.
    out.add(block(pic, S, (x1 - 0.05, x1), (0.3, 0.7), (z0 + 0.04, z1 - 0.06), wood,
                  light=lit(400, 600)).group)
    for pz in (z1 - 0.06, z0):
        out.add(block(pic, S, (x1 - 0.06, x1), (0, 0.78), (pz, pz + 0.06), wood,
                      light=lit(400, 600)).group)
        top = S.point(x1 - 0.03, 0.82, pz + 0.03)
        out.add(form(pic, circle(top[0], top[1], S.scale(pz) * 0.04), wood, light=lit(400, 560),
                     shadow=2, highlight=1, line=LINE_FINE))
    # The near head post, tall, a turned knob on top.
    out.add(block(pic, S, (x0, x0 + 0.06), (0, 1.48), (z0, z0 + 0.06), wood,
                  light=lit(100, 500)).group)
    top = S.point(x0 + 0.03, 1.52, z0 + 0.03)
    out.add(form(pic, circle(top[0], top[1], S.scale(z0) * 0.045), wood, light=lit(100, 400),
                 shadow=2, highlight=1, line=LINE_FINE))
    return out


def beads(pic: Picture):
    """The bead string hanging from the head post, its clasp hooked under the knob."""
    x, y = S.point(LEFT_X + 0.09, 1.42, 2.0)
    return bead_string(pic, x + 20, y + 4, 8.6, floor03.BEADS, angle=92, light=lit(x, y),
                       weight=1.2)


def cabinet(pic: Picture, drawer_state: str, book: bool):
    (x0, x1), (h0, h1), (z0, z1) = CABINET
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), floor03.TOY_WOOD,
                 light=lit(560, 620))
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.1), 90, 14), body.group)
    dx, dy, dw, dh = body.front_rect(0.08, DRAWER_H[0] / h1, 0.92, DRAWER_H[1] / h1)
    cx, cy, cw, ch = body.front_rect(0.08, 0.08, 0.92, 0.72)
    out.add(form(pic, rect(cx, cy, cw, ch, r=2), floor03.TOY_WOOD, light=lit(cx, cy),
                 shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(circle(cx + cw * 0.85, cy + ch * 0.5, 3.5, fill=BRASS.base, **ink(LINE_FINE)))
    out.add(rect(dx - 3, dy - 3, dw + 6, dh + 6, fill=INK, opacity=0.6))
    light = lit(dx + dw / 2, dy)
    if drawer_state == "closed":
        out.add(drawer_front(pic, dx, dy, dw, dh, tone=floor03.TOY_WOOD, handle="knob",
                             label=False, light=light))
    else:
        out.add(drawer_open(pic, dx, dy, dw, dh, tone=floor03.TOY_WOOD, handle="knob",
                            pull=1.0, light=light))
        if book:
            out.add(book_lying(pic, dx + dw * 0.18, dy + 2, dw * 0.64, dh * 0.9,
                               cover=tone("#7a3a3a"), light=light, weight=1.5))
    lx, lh, lz = LAMP
    foot = S.point(lx, lh, lz)
    out.add(table_lamp(pic, foot[0], foot[1], S.scale(lz) * 0.42, lit=True, light=lit(*foot)))
    out.add(LIGHT.pool(pic, foot[0], foot[1] + 8, 70, 12, opacity=0.45))
    return out


def chest(pic: Picture, state: str, with_coin: bool):
    (x0, x1), (h0, h1), (z0, z1) = CHEST
    wood = tone("#5f7f8f")                 # painted blue, long ago
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.12), 170, 20))
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), wood, light=lit(580, 880),
                 top=floor03.TOY_WOOD.shadow if state == "open" else wood)
    out.add(body.group)
    if state == "open":
        rim = body.faces["top"]
        inner = [(p[0] + (q[0] - p[0]) * 0.06, p[1] + (q[1] - p[1]) * 0.12)
                 for p, q in zip(rim, rim[2:] + rim[:2])]
        out.add(polygon(inner, fill=INK))
        out.add(polygon([inner[0], inner[1], (inner[1][0], inner[1][1] + 18),
                         (inner[0][0], inner[0][1] + 18)], fill=floor03.TOY_WOOD.shadow,
                        opacity=0.7))
        # Toys left in it: a wooden block, a ball.
        bx, by = body.on_top(0.2, 0.55)
        out.add(form(pic, rect(bx - 16, by - 10, 30, 24, r=2), tone("#b8894a"),
                     light=lit(bx, by), shadow=3, highlight=1, line=LINE_FINE))
        cx, cy = body.on_top(0.82, 0.5)
        out.add(form(pic, circle(cx, cy, 16), tone("#8e3f3a"), light=lit(cx, cy), shadow=4,
                     highlight=2, line=LINE_FINE))
        if with_coin:
            kx, ky = body.on_top(0.5, 0.45)
            out.add(coin(pic, kx, ky, 17, squash=0.45, light=lit(kx, ky), weight=1.5))
        # The lid, thrown back past upright on its hinges: its unpainted inside to the eye,
        # a chart of stars pasted on it.
        reach = (z1 - z0) * 0.98
        hinge_l, hinge_r = S.point(x0, h1, z1), S.point(x1, h1, z1)
        top_l = S.point(x0, h1 + reach * 0.9, z1 + reach * 0.3)
        top_r = S.point(x1, h1 + reach * 0.9, z1 + reach * 0.3)
        inside = [hinge_l, hinge_r, top_r, top_l]
        out.add(polygon([(p[0], p[1] - 3) for p in inside], fill=wood.shadow, **ink()))
        out.add(form(pic, polygon(inside), floor03.TOY_WOOD, light=lit(580, 700), shadow=5,
                     highlight=2))
        chart = [(hinge_l[0] + (top_l[0] - hinge_l[0]) * t + (hinge_r[0] - hinge_l[0]) * s,
                  hinge_l[1] + (top_l[1] - hinge_l[1]) * t)
                 for s, t in ((0.25, 0.2), (0.75, 0.2), (0.75, 0.8), (0.25, 0.8))]
        out.add(polygon(chart, fill="#2c3a5a", **ink(LINE_FINE)))
        for k, (s, t) in enumerate(((0.35, 0.35), (0.5, 0.6), (0.62, 0.3), (0.68, 0.65),
                                    (0.42, 0.7))):
            px = hinge_l[0] + (hinge_r[0] - hinge_l[0]) * s + (top_l[0] - hinge_l[0]) * t
            py = hinge_l[1] + (top_l[1] - hinge_l[1]) * t
            star(out, px, py, 5 + k % 2 * 2, "#e8d48a")
    else:
        out.add(path(f"M{body.faces['top'][3][0]} {body.faces['top'][3][1]} "
                     f"L{body.faces['top'][2][0]} {body.faces['top'][2][1]}", stroke=INK,
                     stroke_width=2, opacity=0.6))
    # Painted stars on the front, and the letter-dial lock with its five rings.
    fx, fy, fw, fh = body.front_rect(0, 0, 1, 1)
    r = rng("chest")
    for k in range(5):
        sx, sy = fx + fw * (0.1 + 0.2 * k), fy + fh * r.uniform(0.3, 0.7)
        if 0.32 < (sx - fx) / fw < 0.68:
            continue
        star(out, sx, sy, 9, "#e0c784")
    lx, ly, lw, lh = fx + fw * 0.34, fy + fh * 0.18, fw * 0.32, fh * 0.36
    out.add(form(pic, rect(lx, ly, lw, lh, r=4), BRASS, light=lit(lx, ly), shadow=3,
                 highlight=1.5, line=LINE_FINE))
    for k in range(5):
        rx = lx + lw * (0.1 + 0.8 * k / 4)
        out.add(rect(rx - lw * 0.06, ly + lh * 0.2, lw * 0.12, lh * 0.6, r=2,
                     fill=BRASS.shadow if k != 2 or state == "open" else INK, **ink(1)))
    out.add(circle(lx + lw / 2, ly + lh + 6, 3, fill=CHROME.base, **ink(1)))
    return out


def star(out, x: float, y: float, r: float, colour: str):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    out.add(polygon(pts, fill=colour, opacity=0.7))


def drawer_knob() -> tuple[float, float, float, float]:
    """Round the knob of the shut bedside drawer, for its touch-point handle."""
    (x0, x1), (_, h1), (z0, _) = CABINET
    x, y = S.point((x0 + x1) / 2, (DRAWER_H[0] + DRAWER_H[1]) / 2, z0)
    return x - 9, y - 6, 18, 8


def chest_lock() -> tuple[float, float, float, float]:
    """Along the top of the chest's lock plate, for its touch-point handle."""
    (x0, x1), (h0, h1), (z0, _) = CHEST
    left, top = S.point(x0 + (x1 - x0) * 0.34, h0 + (h1 - h0) * 0.82, z0)
    right, _ = S.point(x0 + (x1 - x0) * 0.66, h0, z0)
    return left, top, right - left, 10


def glow(pic: Picture):
    lx, lh, lz = LAMP
    x, y = S.point(lx, lh + 0.3, lz)
    return group(LIGHT.pool(pic, x - 60, 760, 360, 120, opacity=0.14),
                 ellipse(x, y, 170, 120, fill=floor03.NIGHT_LIGHT, opacity=0.05,
                         filter=blur(pic, 30)))


def scene(pic: Picture, drawer_state: str = "open", book: bool = False,
          chest_state: str = "open", coin_in_chest: bool = False):
    """The whole view in the given state, back to front."""
    return group(walls(pic), shelf(pic), glow(pic), bed(pic), beads(pic),
                 cabinet(pic, drawer_state, book), chest(pic, chest_state, coin_in_chest))
