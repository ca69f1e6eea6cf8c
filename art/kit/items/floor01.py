"""The things a player carries off the morgue floor, each drawn to fill a square box: the
inventory icon draws it small with the fine line, the item popup large with the full line and
its details. Light from the top left, as on every item.

    ITEMS["item003"](pic, x, y, size, weight, detail)
"""
from __future__ import annotations

import math

from ..noise import rng
from ..palette import CHROME, INK, SIGNAL, tone
from ..style import TOP_LEFT
from ..svg import Picture, group, line, path, rect, rotate
from ..things.cards import card
from ..things.glassware import vial
from ..things.keys import key
from ..things.tags import tag
from ..things.tools import crowbar, matchbox, screwdriver, syringe
from ..views import floor01

CROWBAR_RED = tone("#7b2d26")
RELAXANT = "#b6c7a4"


def _diagonal(x: float, y: float, s: float, share: float = 0.86) -> tuple[float, float, float]:
    """The start and length of a long thing lying corner to corner across the box, from its
    lower left toward its upper right."""
    length = s * share * math.sqrt(2)
    start = (x + s * (1 - share) / 2, y + s * (1 + share) / 2)
    return start[0], start[1], length


def item001(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The small brass key on its paper tag, a box drawn on the tag."""
    kx, ky = x + s * 0.3, y + s * 0.36
    out = group(key(pic, kx, ky, s * 0.62, angle=36, kind="bit", light=TOP_LEFT,
                    line=weight))
    tx, ty, tw, th = x + s * 0.04, y + s * 0.44, s * 0.28, s * 0.44
    out.add(tag(pic, tx, ty, tw, th, angle=-14, string=(kx - s * 0.04, ky + s * 0.02),
                weight=weight))
    # The box drawn on the tag in pencil: its word, as a picture.
    bx, by, bw = tx + tw * 0.22, ty + th * 0.5, tw * 0.56
    sketch = group(rect(bx, by + bw * 0.2, bw, bw * 0.6, fill="none", stroke="#3a4450",
                        stroke_width=max(1.2, weight * 0.6), stroke_linejoin="round"),
                   path(f"M{bx} {by + bw * 0.2} l{bw * 0.2} {-bw * 0.2} h{bw * 0.8} "
                        f"l{-bw * 0.2} {bw * 0.2} M{bx + bw} {by + bw * 0.8} l{bw * 0.2} "
                        f"{-bw * 0.2} v{-bw * 0.6}", fill="none", stroke="#3a4450",
                        stroke_width=max(1.2, weight * 0.6), stroke_linejoin="round"),
                   transform=rotate(-14, tx + tw / 2, ty + tw * 0.21))
    out.add(sketch)
    return out


def item002(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The crowbar, its old red paint rubbed through to the rust."""
    return crowbar(pic, x + s * 0.7, y + s * 0.2, s * 0.82, angle=135, metal=CROWBAR_RED,
                   light=TOP_LEFT, weight=weight)


def item003(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The syringe, unused and empty."""
    sx, sy, length = _diagonal(x, y, s, 0.84)
    return syringe(pic, sx, sy, length, angle=-45, filled=0.0, light=TOP_LEFT, weight=weight)


def item005(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The tiny steel desk key, a stamped plate on its bow."""
    kx, ky = x + s * 0.24, y + s * 0.62
    out = group(key(pic, kx, ky, s * 0.74, angle=-34, kind="flat", metal=CHROME,
                    light=TOP_LEFT, line=weight))
    if detail:
        marks = group(stroke=INK, stroke_width=2, opacity=0.5, stroke_linecap="round",
                      transform=rotate(-34, kx, ky))
        for k in range(4):
            marks.add(line(kx + s * (0.2 + k * 0.05), ky - s * 0.02,
                           kx + s * (0.22 + k * 0.05), ky + s * 0.02))
        out.add(marks)
    return out


def item009(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The matchbox, its tray pushed out on the one match left."""
    w, h = s * 0.72, s * 0.42
    return group(matchbox(pic, x + s * 0.06, y + (s - h) / 2, w, h, drawer=0.5,
                          light=TOP_LEFT, weight=weight),
                 transform=rotate(-12, x + s / 2, y + s / 2))


def item010(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The vial of relaxant: a red warning band on its label."""
    w, h = s * 0.36, s * 0.84
    vx, vy = x + (s - w) / 2, y + (s - h) / 2
    out = group(vial(pic, vx, vy, w, h, liquid=RELAXANT, level=0.78, cap=SIGNAL,
                     light=TOP_LEFT, line=weight), transform=rotate(8, x + s / 2, y + s / 2))
    cap_h, neck_h = h * 0.16, h * 0.07
    band_y = vy + cap_h + neck_h + (h - cap_h - neck_h) * 0.3
    out.add(rect(vx, band_y, w, (h - cap_h - neck_h) * 0.08, fill=SIGNAL.base,
                 transform=rotate(8, x + s / 2, y + s / 2)))
    return out


def item011(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The syringe, filled with the relaxant."""
    sx, sy, length = _diagonal(x, y, s, 0.84)
    return syringe(pic, sx, sy, length, angle=-45, filled=0.85, liquid=RELAXANT,
                   light=TOP_LEFT, weight=weight)


def item012(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The staff ID card, its photo scratched away."""
    w, h = s * 0.9, s * 0.57
    cx, cy = x + (s - w) / 2, y + (s - h) / 2
    out = group(card(pic, cx, cy, w, h, tone=floor01.CARD, stripe=True, photo=True,
                     light=TOP_LEFT), transform=rotate(-8, x + s / 2, y + s / 2))
    px, py, pw, ph = cx + w * 0.08, cy + h * 0.16, w * 0.26, h * 0.62
    r = rng("scratched")
    gouges = group(rect(px, py, pw, ph, fill="#dfe4dc", opacity=0.35),
                   transform=rotate(-8, x + s / 2, y + s / 2))
    for _ in range(9 if detail else 4):
        ax, ay = px + r.uniform(0, pw), py + r.uniform(0, ph * 0.4)
        gouges.add(line(ax, ay, ax + r.uniform(-pw * 0.3, pw * 0.3), ay + r.uniform(ph * 0.4, ph * 0.7),
                        stroke="#eef1ea", stroke_width=max(1, weight * 0.7), opacity=0.85,
                        stroke_linecap="round"))
    out.add(gouges)
    if detail:
        # A hospital emblem where the card's name would be printed: a cross in a ring.
        ex, ey, er = cx + w * 0.86, cy + h * 0.2, h * 0.09
        out.add(group(path(f"M{ex - er * 0.3} {ey - er} h{er * 0.6} v{er * 0.7} h{er * 0.7} "
                           f"v{er * 0.6} h{-er * 0.7} v{er * 0.7} h{-er * 0.6} v{-er * 0.7} "
                           f"h{-er * 0.7} v{-er * 0.6} h{er * 0.7} Z", fill=SIGNAL.shadow),
                      transform=rotate(-8, x + s / 2, y + s / 2)))
    return out


def item018(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The screwdriver with its thick red grip."""
    sx, sy, length = _diagonal(x, y, s, 0.82)
    return screwdriver(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


ITEMS = {"item001": item001, "item002": item002, "item003": item003, "item005": item005,
         "item009": item009, "item010": item010, "item011": item011, "item012": item012,
         "item018": item018}
