"""bg_game04_06, the director's office turned round to its door: the double door in the middle
of the panelled wall with a round red lamp above it, the director's portrait in its gilt frame
on the left, the wall safe with its eight symbol dials on the right over a low filing cabinet
with a barcode label. The desk lamp behind the viewer throws the light up this wall.

States (the background: the red lamp dark): lamp "dark" / "lit".
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..paint import linear, radial
from ..palette import BRASS, INK, SHEET, mix, tone
from ..perspective import Perspective
from ..room.cabinets import drawer_front
from ..room.office import lock_lamp, picture_frame, safe_door
from ..room.shell import room_shell
from ..room.solids import Eye, solid
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, path, polygon, rect
from . import floor04
from .bg_game04_05 import marble_veins

P = Perspective()
EYE = Eye(P)
DEPTH = 3.55
HALF = 2.6
CEILING = 3.3
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - (CEILING - 1.3) * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
LIGHT = Light(source=(300, 1180), colour=floor04.LAMP, reach=1250, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

DOOR = (268, 184, 214, 436)
LAMP = (375, 130, 13)
PORTRAIT = (66, 186, 138, 188)
SAFE = (556, 276, 128, 128)
SAFE_MARKS = ["circle"] * 8
CABINET = (0.95, 2.0, 0.0, 0.86, 3.2, 3.52)
LABEL = (560, 512, 44, 22)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.OFFICE_PAPER, lower=floor04.OFFICE_PANEL,
                           dado=0.66, glazed=False, floor=floor04.MARBLE,
                           floor_second=tone(mix(floor04.MARBLE.base, "#4a5250", 0.4)),
                           tiles_across=8, tiles_deep=5, peel=0.15, side_shade=0.55,
                           seed="officedoor"))
    out.add(marble_veins(pic))
    x0, y0, x1, y1 = BACK
    dado = y0 + (y1 - y0) * 0.66
    for k in range(9):
        step = (x1 - x0) / 9
        px = x0 + step * k + 8
        out.add(rect(px, dado + 12, step - 16, y1 - dado - 26, r=2, fill=floor04.OFFICE_PANEL.shadow,
                     opacity=0.6, **ink(1.2)))
    return out


def door(pic: Picture):
    """The double door seen from inside the office, its brass handles, the pediment."""
    x, y, w, h = DOOR
    wood = floor04.DESK_WOOD
    out = group(form(pic, rect(x - 14, y - 14, w + 28, h + 14), wood, light=lit(x + w / 2, y + h),
                     shadow=5, highlight=2))
    for k in range(2):
        lx = x + k * w / 2
        out.add(form(pic, rect(lx + 1, y + 1, w / 2 - 2, h - 1), wood, light=lit(lx + w / 4, y + h),
                     shadow=6, highlight=2))
        for py, ph in ((0.06, 0.42), (0.54, 0.38)):
            out.add(rect(lx + w * 0.07, y + h * py, w / 2 - w * 0.14, h * ph, r=3,
                         fill=wood.shadow, opacity=0.6, **ink(1.5)))
        hx = lx + (w / 2 - 16 if k == 0 else 16)
        out.add(form(pic, rect(hx - 5, y + h * 0.46, 10, 46, r=4), BRASS, light=lit(hx, y + h),
                     shadow=2, highlight=1, line=LINE_FINE))
    out.add(path(f"M{x + w / 2} {y} V{y + h}", stroke=INK, stroke_width=2))
    return out


def red_lamp(pic: Picture, state: str):
    cx, cy, r = LAMP
    return lock_lamp(pic, cx, cy, r, lit=state == "lit", light=lit(cx, cy))


def portrait(pic: Picture):
    """The director in oils: a man in a dark coat against a darker ground, his face pale, his
    spectacles catching the light; nothing of him is clear but the eyes."""
    x, y, w, h = PORTRAIT
    out = group(rect(x, y, w, h, fill=radial(pic, x + w * 0.5, y + h * 0.35, w * 0.8,
                                             [(0, "#3d3528"), (1, "#14110d")])))
    cx = x + w / 2
    coat = tone("#1f2226")
    out.add(form(pic, path(f"M{x + 6} {y + h} Q{x + 10} {y + h * 0.66} {cx} {y + h * 0.6} "
                           f"Q{x + w - 10} {y + h * 0.66} {x + w - 6} {y + h} Z"), coat,
                 light=lit(cx, y + h), shadow=6, highlight=2, line=None))
    out.add(path(f"M{cx - 10} {y + h * 0.62} L{cx} {y + h * 0.8} L{cx + 10} {y + h * 0.62} Z",
                 fill=SHEET.shadow))
    face = tone("#857a6c")
    out.add(form(pic, ellipse(cx, y + h * 0.4, w * 0.17, h * 0.17), face, light=lit(cx, y + h),
                 shadow=7, highlight=2, line=None))
    out.add(path(f"M{cx - w * 0.18} {y + h * 0.32} Q{cx} {y + h * 0.16} {cx + w * 0.18} "
                 f"{y + h * 0.32} Q{cx} {y + h * 0.24} {cx - w * 0.18} {y + h * 0.32} Z",
                 fill="#3a3a38"))
    for ex in (cx - w * 0.07, cx + w * 0.07):
        out.add(circle(ex, y + h * 0.4, w * 0.045, fill="none", stroke=BRASS.light,
                       stroke_width=1.4))
        out.add(circle(ex, y + h * 0.4, w * 0.017, fill=INK))
        out.add(circle(ex + 1.5, y + h * 0.395, 1.2, fill="#ffffff", opacity=0.8))
    out.add(path(f"M{cx - 7} {y + h * 0.5} h14", fill="none", stroke="#4a3e36",
                 stroke_width=1.6))
    out.add(ellipse(cx, y + h * 0.46, w * 0.16, h * 0.1, fill=INK, opacity=0.25))
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, INK, 0.35), (0.5, INK, 0),
                                                               (1, INK, 0.3)])))
    out.add(picture_frame(pic, x, y, w, h, light=lit(cx, y + h)))
    out.add(rect(cx - 18, y + h + 18, 36, 9, r=2, fill=BRASS.base, **ink(1)))
    return out


def safe(pic: Picture):
    x, y, w, h = SAFE
    return safe_door(pic, x, y, w, h, SAFE_MARKS, light=lit(x + w / 2, y + h), weight=2)


def filing_cabinet(pic: Picture):
    """The low filing cabinet against the wall under the safe, two deep drawers, a barcode
    label stuck on the upper one."""
    x0, x1, h0, h1, z0, z1 = CABINET
    metal = tone("#5a6470")
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z0), 150, 12, opacity=0.5))
    out.add(solid(pic, EYE, x0, x1, h0, h1, z0, z1, metal, light=lit(620, 700)))
    for k in range(2):
        tl = EYE.at(x0 + 0.05, h1 - 0.06 - k * 0.38, z0)
        br = EYE.at(x1 - 0.05, h1 - 0.4 - k * 0.38, z0)
        out.add(drawer_front(pic, tl[0], tl[1], br[0] - tl[0], br[1] - tl[1], tone=metal,
                             handle="pull", label=True, light=lit(620, 700)))
    lx, ly, lw, lh = LABEL
    out.add(rect(lx, ly, lw, lh, r=1.5, fill="#e3e0d2", **ink(1.2)))
    r = rng("cabinet-label")
    bx = lx + 4
    while bx < lx + lw - 5:
        bw = r.choice((1, 1.5, 2))
        out.add(rect(bx, ly + 4, bw, lh - 8, fill=INK))
        bx += bw + r.choice((1, 1.5))
    return out


def rug(pic: Picture):
    """A worn rug before the door, its border of faded gold."""
    a = EYE.at
    outer = [a(-1.1, 0, 3.3), a(1.1, 0, 3.3), a(1.1, 0, 1.5), a(-1.1, 0, 1.5)]
    inner = [a(-0.95, 0, 3.18), a(0.95, 0, 3.18), a(0.95, 0, 1.62), a(-0.95, 0, 1.62)]
    red = tone("#4e2624")
    out = group(polygon(outer, fill=red.base, **ink(1.5)))
    out.add(polygon(inner, fill=red.shadow, stroke=BRASS.shadow, stroke_width=3, opacity=0.9))
    for k in range(1, 6):
        z = 1.62 + (3.18 - 1.62) * k / 6
        p, q = a(-0.95, 0, z), a(0.95, 0, z)
        out.add(path(f"M{p[0]} {p[1]} L{q[0]} {q[1]}", stroke=red.light, stroke_width=1.5,
                     opacity=0.35))
    out.add(LIGHT.pool(pic, 360, 820, 260, 90, opacity=0.1))
    return out


def console(pic: Picture):
    """A narrow console table under the portrait, a dry vase on it."""
    wood = floor04.DESK_WOOD
    out = group(LIGHT.contact(pic, *EYE.at(-1.45, 0, 3.35), 90, 8, opacity=0.5))
    for lx in (-1.85, -1.1):
        out.add(solid(pic, EYE, lx, lx + 0.04, 0, 0.76, 3.4, 3.44, wood, light=lit(150, 700),
                      line=LINE_FINE))
    out.add(solid(pic, EYE, -1.9, -1.02, 0.76, 0.8, 3.26, 3.5, wood, light=lit(150, 600)))
    base = EYE.at(-1.3, 0.8, 3.38)
    vase = tone("#5d6a73")
    out.add(form(pic, path(f"M{base[0] - 8} {base[1]} Q{base[0] - 16} {base[1] - 22} {base[0] - 5} "
                           f"{base[1] - 34} h10 Q{base[0] + 16} {base[1] - 22} {base[0] + 8} {base[1]} Z"),
                 vase, light=lit(*base), shadow=3, highlight=1.5, line=LINE_FINE))
    for dx, dy in ((-10, -60), (4, -66), (12, -52)):
        out.add(path(f"M{base[0]} {base[1] - 32} q{dx * 0.4} {dy * 0.5} {dx} {dy}", fill="none",
                     stroke="#3b3326", stroke_width=1.6))
    return out


def scene(pic: Picture, lamp: str = "dark"):
    """The door wall in the given state."""
    return group(room(pic), rug(pic), door(pic), red_lamp(pic, lamp), portrait(pic),
                 console(pic), safe(pic), filing_cabinet(pic))
