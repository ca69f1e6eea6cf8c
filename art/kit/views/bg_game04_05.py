"""bg_game04_05, the director's office, the richest room of the hospital: panelled walls under a
deep green paper, a tall curtained window, the broad desk across the back with its green lamp
still burning and the high leather chair behind it; the bookcase on the left with a barcode
label on a shelf; the pedestal on the right, its glass case on a column; the marble floor,
and before the desk a panel of it cut with hair-thin lines. The lamp is the light.

States (the background: the panel's lines filled with dark blood, the rest wiped clean): floor
"clean" / "smeared" / "lines".
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import BRASS, CHROME, GLASS, INK, mix, tone
from ..perspective import Perspective
from ..room.office import banker_lamp, office_bookcase
from ..room.shell import room_shell
from ..room.solids import Eye, solid
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, path, polygon, rect, url
from ..things.notes import note
from ..things.symbols import symbol
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 4.3
HALF = 2.6
CEILING = 3.3
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - (CEILING - 1.3) * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
LAMP = (-0.55, 3.72)                          # the desk lamp's foot: x, z on the desk top
LAMP_AT = EYE.at(LAMP[0], 0.78, LAMP[1])
LIGHT = Light(source=(LAMP_AT[0], LAMP_AT[1] - 40), colour=floor04.LAMP, reach=780,
              strength=0.26)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

DESK = (-0.9, 0.9, 3.39, 4.0, 0.78)           # x0, x1, z0, z1, height
BOOKCASE = (20, 148, 180, 564)                # its front, standing at z 2.5
BOOKCASE_Z = (2.5, 2.85)
LABEL = (120, 414, 40, 20)                    # the barcode label on a shelf's edge
PEDESTAL = (1.2, 1.7, 3.1, 3.6)               # the column: x0, x1, z0, z1
CASE_H = (1.05, 1.95)                         # the glass case on it
PANEL = (-0.45, 0.45, 1.72, 2.85)             # the cut panel of the floor: x0, x1, z0, z1
# The marks cut in the panel, far row first, as the close-up reads them from above.
MARKS = ("cross", "circle", "triangle", "circle", "triangle", "cross", "triangle", "cross")
DRY_BLOOD = mix(floor04.OLD_BLOOD.base, "#1f1614", 0.3)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.OFFICE_PAPER, lower=floor04.OFFICE_PANEL,
                           dado=0.66, glazed=False, floor=floor04.MARBLE,
                           floor_second=tone(mix(floor04.MARBLE.base, "#4a5250", 0.4)),
                           tiles_across=8, tiles_deep=6, peel=0.15, side_shade=0.55,
                           seed="office"))
    out.add(marble_veins(pic))
    out.add(panelling(pic))
    out.add(window(pic))
    out.add(LIGHT.pool(pic, LAMP_AT[0] + 60, 700, 330, 120, opacity=0.18))
    return out


def marble_veins(pic: Picture):
    """Veins wandering through the marble floor."""
    r = rng("veins")
    out = group(stroke=floor04.MARBLE_VEIN, stroke_width=1.4, fill="none", opacity=0.55)
    for _ in range(16):
        x, z = r.uniform(-2.6, 2.6), r.uniform(1.4, 4.2)
        points = [EYE.at(x, 0, z)]
        for _ in range(4):
            x, z = x + r.uniform(-0.25, 0.25), z + r.uniform(0.05, 0.25)
            points.append(EYE.at(x, 0, z))
        d = f"M{points[0][0]} {points[0][1]}" + "".join(f" L{px} {py}" for px, py in points[1:])
        out.add(path(d))
    return out


def panelling(pic: Picture):
    """Panels in the wood of the back wall's dado."""
    x0, y0, x1, y1 = BACK
    dado = y0 + (y1 - y0) * 0.66
    out = group()
    step = (x1 - x0) / 9
    for k in range(9):
        px = x0 + step * k + 8
        out.add(rect(px, dado + 12, step - 16, y1 - dado - 26, r=2, fill=floor04.OFFICE_PANEL.shadow,
                     opacity=0.6, **ink(1.2)))
    out.add(rect(x0, dado - 6, x1 - x0, 8, fill=floor04.OFFICE_PANEL.light, opacity=0.5))
    return out


def window(pic: Picture):
    """The tall window behind the desk: the night in it, heavy curtains drawn half across."""
    a, b = EYE.at(-0.62, 2.95, DEPTH), EYE.at(0.62, 1.05, DEPTH)
    x, y, w, h = a[0], a[1], b[0] - a[0], b[1] - a[1]
    out = group(rect(x - 8, y - 8, w + 16, h + 16, fill=floor04.OFFICE_PANEL.shadow, **ink()))
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, "#0f151d"), (1, "#26323a")])))
    out.add(circle(x + w * 0.72, y + h * 0.2, 10, fill="#c9d4d8", opacity=0.6, filter=blur(pic, 2)))
    bars = group(stroke=floor04.OFFICE_PANEL.base, stroke_width=5)
    bars.add(line(x + w / 2, y, x + w / 2, y + h))
    for k in (1, 2):
        bars.add(line(x, y + h * k / 3, x + w, y + h * k / 3))
    out.add(bars)
    curtain = tone("#4a2a2a")
    for side in (-1, 1):
        cx = x if side < 0 else x + w
        inner = cx - side * w * 0.28
        d = (f"M{cx + side * 26} {y - 20} L{inner} {y - 20} Q{inner - side * 10} {y + h * 0.5} "
             f"{inner + side * 6} {y + h + 30} L{cx + side * 30} {y + h + 30} Z")
        out.add(form(pic, path(d), curtain, light=lit(cx, y + h / 2), shadow=10, highlight=2))
        for k in range(3):
            fx = inner + side * (8 + k * 14)
            out.add(path(f"M{fx} {y - 14} Q{fx - side * 6} {y + h * 0.5} {fx + side * 4} {y + h + 24}",
                         fill="none", stroke=curtain.shadow, stroke_width=3, opacity=0.8))
    out.add(form(pic, rect(x - 40, y - 28, w + 80, 10, r=4), BRASS, light=lit(x, y), shadow=2,
                 highlight=1, line=LINE_FINE))
    return out


def chair(pic: Picture):
    """The director's high-backed chair behind the desk."""
    a, b = EYE.at(-0.32, 1.42, 4.12), EYE.at(0.32, 0.5, 4.12)
    x, y, w, h = a[0], a[1], b[0] - a[0], b[1] - a[1]
    d = f"M{x} {y + h} V{y + 18} Q{x} {y} {x + 18} {y} H{x + w - 18} Q{x + w} {y} {x + w} {y + 18} V{y + h} Z"
    out = group(form(pic, path(d), floor04.LEATHER, light=lit(x + w / 2, y), shadow=8, highlight=2))
    for k in range(3):
        for j in range(3):
            out.add(circle(x + w * (0.25 + k * 0.25), y + h * (0.2 + j * 0.22), 2.2,
                           fill=floor04.LEATHER.shadow))
    return out


def desk(pic: Picture):
    """The desk: two pedestals of drawers, the locked drawer between them under the top,
    the leather-topped writing surface with the lamp, a blotter and a pen stand on it."""
    x0, x1, z0, z1, height = DESK
    wood = floor04.DESK_WOOD
    out = group(LIGHT.contact(pic, *EYE.at(0, 0, z0 + 0.1), 200, 18, opacity=0.6))
    out.add(solid(pic, EYE, x0 + 0.05, x1 - 0.05, 0.05, height - 0.05, z0 + 0.06, z1, wood,
                  light=lit(375, 560)))
    for px0, px1 in ((x0, x0 + 0.5), (x1 - 0.5, x1)):
        out.add(solid(pic, EYE, px0, px1, 0, height - 0.04, z0, z1 - 0.05, wood,
                      light=lit(375, 560)))
        for k in range(3):
            tl = EYE.at(px0 + 0.04, height - 0.1 - k * 0.22, z0)
            br = EYE.at(px1 - 0.04, height - 0.28 - k * 0.22, z0)
            out.add(rect(tl[0], tl[1], br[0] - tl[0], br[1] - tl[1], r=2, fill=wood.shadow,
                         opacity=0.5, **ink(1.2)))
            cx = (tl[0] + br[0]) / 2
            out.add(form(pic, rect(cx - 8, (tl[1] + br[1]) / 2 - 2, 16, 5, r=2), BRASS,
                         light=lit(cx, tl[1]), shadow=1.5, highlight=1, line=1))
    out.add(solid(pic, EYE, x0 - 0.04, x1 + 0.04, height - 0.05, height, z0 - 0.04, z1 + 0.02,
                  wood, light=lit(375, 480)))
    # The middle drawer under the top, its keyhole.
    tl = EYE.at(x0 + 0.56, height - 0.07, z0 + 0.06)
    br = EYE.at(x1 - 0.56, height - 0.2, z0 + 0.06)
    out.add(rect(tl[0], tl[1], br[0] - tl[0], br[1] - tl[1], r=2, fill=wood.base, **ink(1.5)))
    kx, ky = (tl[0] + br[0]) / 2, (tl[1] + br[1]) / 2
    out.add(form(pic, rect(kx - 7, ky - 8, 14, 16, r=3), BRASS, light=lit(kx, ky), shadow=1.5,
                 highlight=1, line=1))
    out.add(circle(kx, ky - 2, 2, fill=INK))
    out.add(path(f"M{kx} {ky - 2} l-1.5 6 h3 Z", fill=INK))
    # The leather writing surface and what lies on it.
    a = EYE.at
    top = [a(-0.6, height + 0.001, z1 - 0.05), a(0.6, height + 0.001, z1 - 0.05),
           a(0.6, height + 0.001, z0 + 0.05), a(-0.6, height + 0.001, z0 + 0.05)]
    out.add(polygon(top, fill=floor04.LEATHER.base, stroke=BRASS.shadow, stroke_width=1.5))
    out.add(note(pic, *a(0.05, height, 3.62), 70, 10, ruled=False, writing=0, angle=-3,
                 seed="deskpaper", light=lit(420, 480)))
    pen = a(0.55, height, 3.75)
    out.add(form(pic, rect(pen[0] - 8, pen[1] - 16, 16, 16, r=2), BRASS, light=lit(*pen),
                 shadow=2, highlight=1, line=LINE_FINE))
    out.add(line(pen[0] - 3, pen[1] - 16, pen[0] - 8, pen[1] - 34, stroke=INK, stroke_width=2.5))
    out.add(banker_lamp(pic, LAMP_AT[0], LAMP_AT[1], 0.34 * EYE.scale(LAMP[1]),
                        colour=floor04.LAMP, light=(0, -1), weight=LINE_FINE))
    return out


def shelves(pic: Picture):
    x, y, w, h = BOOKCASE
    z0, z1 = BOOKCASE_Z
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.7, 14, opacity=0.6))
    side_top = EYE.at(-0.72, 2.35, z0)
    far_top, far_bottom = EYE.at(-0.72, 2.35, z1), EYE.at(-0.72, 0, z1)
    near_bottom = EYE.at(-0.72, 0, z0)
    out.add(form(pic, polygon([side_top, far_top, far_bottom, near_bottom]), floor04.DESK_WOOD,
                 light=lit(250, 400), shadow=4, highlight=1.5))
    out.add(office_bookcase(pic, x, y, w, h, shelves=5, wood=floor04.DESK_WOOD, seed="office-books",
                     light=lit(x + w, y + h / 2)))
    lx, ly, lw, lh = LABEL
    out.add(rect(lx, ly, lw, lh, r=1.5, fill="#e3e0d2", **ink(1.2)))
    bars = group()
    r = rng("label-small")
    bx = lx + 4
    while bx < lx + lw - 5:
        bw = r.choice((1, 1.5, 2))
        bars.add(rect(bx, ly + 4, bw, lh - 8, fill=INK))
        bx += bw + r.choice((1, 1.5))
    out.add(bars)
    return out


def pedestal(pic: Picture):
    """The pedestal: a dark column with five picture tiles set in its front, the glass case on
    it; the heart inside can hardly be made out for the lamp's glare on the glass."""
    x0, x1, z0, z1 = PEDESTAL
    low, high = CASE_H
    wood = floor04.DESK_WOOD
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z0), 70, 10, opacity=0.6))
    out.add(solid(pic, EYE, x0 - 0.05, x1 + 0.05, 0, 0.1, z0 - 0.05, z1 + 0.05, wood,
                  light=lit(640, 640)))
    out.add(solid(pic, EYE, x0, x1, 0.1, low - 0.05, z0, z1, wood, light=lit(640, 500)))
    out.add(solid(pic, EYE, x0 - 0.04, x1 + 0.04, low - 0.05, low, z0 - 0.04, z1 + 0.04, wood,
                  light=lit(640, 480)))
    for k in range(5):
        tl = EYE.at(x0 + 0.04 + k * 0.085, 0.82, z0)
        br = EYE.at(x0 + 0.115 + k * 0.085, 0.7, z0)
        out.add(rect(tl[0], tl[1], br[0] - tl[0], br[1] - tl[1], r=1, fill=tone("#8a7d62").base,
                     **ink(1)))
    # The glass case: its far edges seen through the glass, a brass cradle, the heart's shadow.
    faces = EYE.faces(x0, x1, low, high, z0, z1)
    front = faces["front"]
    back = [EYE.at(x0, high, z1), EYE.at(x1, high, z1), EYE.at(x1, low, z1), EYE.at(x0, low, z1)]
    out.add(polygon(back, fill=mix(GLASS.shadow, INK, 0.55)))
    cradle = EYE.at((x0 + x1) / 2, low, (z0 + z1) / 2)
    s = EYE.scale((z0 + z1) / 2)
    out.add(form(pic, rect(cradle[0] - 0.1 * s, cradle[1] - 0.08 * s, 0.2 * s, 0.08 * s, r=2),
                 BRASS, light=lit(*cradle), shadow=2, highlight=1, line=LINE_FINE))
    out.add(El("ellipse", cx=cradle[0], cy=cradle[1] - 0.2 * s, rx=0.09 * s, ry=0.11 * s,
               fill=mix(BRASS.shadow, INK, 0.5), opacity=0.8))
    for name, points in faces.items():
        out.add(polygon(points, fill=GLASS.light, opacity=0.1, stroke=CHROME.base,
                        stroke_width=2.5, stroke_linejoin="round"))
    fx0, fy0 = front[0]
    fx1, fy1 = front[2]
    out.add(polygon([(fx0 + 4, fy1 - 10), (fx0 + (fx1 - fx0) * 0.5, fy0 + 4),
                     (fx0 + (fx1 - fx0) * 0.95, fy0 + 4), (fx0 + (fx1 - fx0) * 0.45, fy1 - 10)],
                    fill="#fff3d6", opacity=0.22))
    out.add(polygon(front, fill="none", **ink(LINE_FINE)))
    return out


def panel_quad():
    x0, x1, z0, z1 = PANEL
    return [EYE.at(x0, 0, z1), EYE.at(x1, 0, z1), EYE.at(x1, 0, z0), EYE.at(x0, 0, z0)]


def floor_panel(pic: Picture, state: str):
    """The panel of marble before the desk: a border of dark stone round it; its lines, hair-thin
    on the polished face ("clean"), under a wide smear of dark blood ("smeared"), or standing out
    dark where the wiped blood stayed in them ("lines")."""
    quad = panel_quad()
    x0, x1, z0, z1 = PANEL
    border = [EYE.at(x0 - 0.06, 0, z1 + 0.06), EYE.at(x1 + 0.06, 0, z1 + 0.06),
              EYE.at(x1 + 0.06, 0, z0 - 0.06), EYE.at(x0 - 0.06, 0, z0 - 0.06)]
    out = group(polygon(border, fill=mix(floor04.MARBLE.shadow, INK, 0.25)))
    out.add(polygon(quad, fill=linear(pic, 0, quad[0][1], 0, quad[2][1],
                                      [(0, mix(floor04.MARBLE.base, INK, 0.15)),
                                       (1, mix(floor04.MARBLE.base, floor04.MARBLE.light, 0.4))]),
                    stroke=INK, stroke_width=1.2, stroke_opacity=0.6))
    if state == "clean":
        out.add(marks(pic, floor04.MARBLE.light, 0.8, 0.5))
        out.add(LIGHT.pool(pic, 360, 760, 160, 60, opacity=0.12))
    elif state == "smeared":
        out.add(marks(pic, DRY_BLOOD, 2.5, 0.9))
        clip = pic.define_new("clip", lambda i: El("clipPath", polygon(quad), id=i))
        r = rng("smear")
        smear = group(clip_path=url(clip))
        cx, cy = EYE.at(0, 0, 2.25)
        smear.add(path(blob(r, cx, cy, 190, 78, corners=16, rough=0.2), fill=DRY_BLOOD, opacity=0.95))
        for k in range(5):
            sx = cx - 150 + k * 70
            smear.add(path(f"M{sx} {cy - 60} q20 50 -6 110", fill="none", stroke=mix(DRY_BLOOD, INK, 0.3),
                           stroke_width=18, opacity=0.5, stroke_linecap="round"))
        out.add(smear)
    else:
        out.add(marks(pic, DRY_BLOOD, 3.2, 1.0))
    return out


def marks(pic: Picture, colour: str, weight: float, opacity: float):
    """The eight marks cut in the panel, in two rows of four, flattened by the floor's depth."""
    x0, x1, z0, z1 = PANEL
    out = group(opacity=opacity)
    for k, mark in enumerate(MARKS):
        row, col = divmod(k, 4)
        z = z1 - 0.28 - row * 0.5
        x = x0 + 0.13 + col * (x1 - x0 - 0.26) / 3
        cx, cy = EYE.at(x, 0, z)
        s = EYE.scale(z)
        squash = 1.3 / z
        out.add(group(symbol(mark, 0, 0, 0.09 * s, colour=colour, weight=weight / squash ** 0.3),
                      transform=f"translate({cx:.2f} {cy:.2f}) scale(1 {squash:.3f})"))
    return out


def scene(pic: Picture, floor_state: str = "lines"):
    """The whole office in the given state, back to front."""
    return group(room(pic), chair(pic), desk(pic), floor_panel(pic, floor_state), shelves(pic),
                 pedestal(pic))
