"""The things a player carries off the second floor, each drawn to fill a square box like the
morgue floor's (kit.items.floor01): the icon small with the fine line, the item popup large
with its details. Light from the top left, as on every item. The items whose popup has
states (the arm, the wooden heart, the old book) draw each state here too; `STATES` names
them.

    ITEMS["item030"](pic, x, y, size, weight, detail)
    STATES["item042"]["Back"](pic, x, y, size, weight, detail)
"""
from __future__ import annotations

import math

from ..filters import blur
from ..glyphs import stroke_text
from ..noise import rng
from ..palette import BRASS, CHROME, INK, PAPER, SIGNAL, SODIUM_LIGHT, STEEL, tone
from ..pictograms import pictogram
from ..style import TOP_LEFT, form, ink
from ..svg import Picture, circle, ellipse, group, line, path, polygon, rect, rotate
from ..things.capsules import brass_capsule
from ..things.coins import coin
from ..things.hearts import CARVED, heart_model, heart_silhouette
from ..things.keys import key
from ..things.medical import WRISTBAND, blood_bag, fuse, mannequin_arm, penlight
from ..things.room_keys import tagged_key
from ..things.tags import tag
from .floor01 import _diagonal

RED_TAG = tone("#a3352e")
BOOK_CLOTH = tone("#6f3a36")
CRAYON = "#b3312c"


def item019(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The first-floor shutter key: a flat steel blade, a red plastic head marked 1F."""
    kx, ky = x + s * 0.28, y + s * 0.62
    out = group(key(pic, kx, ky, s * 0.72, angle=-34, kind="flat", metal=CHROME, light=TOP_LEFT,
                    line=weight))
    out.add(group(form(pic, rect(kx - s * 0.24, ky - s * 0.17, s * 0.3, s * 0.34, r=s * 0.06),
                       SIGNAL, light=TOP_LEFT, shadow=max(2, s * 0.03), highlight=1.5,
                       line=weight),
                  stroke_text("1F", kx - s * 0.09, ky - s * 0.09, s * 0.16, colour="#c4cdc7",
                              weight=max(1.5, s * 0.03), anchor="middle"),
                  transform=rotate(-34, kx, ky)))
    return out


def item023(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The key of room 202 on its tag."""
    return _room_key(pic, x, y, s, weight, "202")


def item052(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The key of room 203 on its tag."""
    return _room_key(pic, x, y, s, weight, "203")


def _room_key(pic: Picture, x: float, y: float, s: float, weight: float, number: str):
    kx, ky = x + s * 0.36, y + s * 0.3
    return tagged_key(pic, kx, ky, s * 0.6, number=number, angle=40,
                      tag_at=(x + s * 0.04, y + s * 0.4), tag_angle=-12, light=TOP_LEFT,
                      weight=weight)


def item030(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The old coin, worn nearly smooth."""
    return coin(pic, x + s / 2, y + s / 2, s * 0.4, light=TOP_LEFT, weight=weight)


def item032(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The glass fuse."""
    sx, sy, length = _diagonal(x, y, s, 0.72)
    return fuse(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


def item033(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The mannequin's arm, its wristband blank at this distance."""
    sx, sy, length = _diagonal(x, y, s, 0.84)
    return mannequin_arm(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


def item033_wristband(pic: Picture, x: float, y: float, s: float, weight: float,
                      detail: bool):
    """A close look at the arm's wrist: the band round it, its number 49356."""
    skin = tone("#c9b7a4")
    out = group(form(pic, path(f"M{x} {y + s * 0.3} C{x + s * 0.4} {y + s * 0.26} "
                               f"{x + s * 0.7} {y + s * 0.34} {x + s} {y + s * 0.3} "
                               f"V{y + s * 0.72} C{x + s * 0.7} {y + s * 0.76} {x + s * 0.4} "
                               f"{y + s * 0.68} {x} {y + s * 0.72} Z"), skin, light=TOP_LEFT,
                     shadow=s * 0.04, highlight=2, line=weight))
    bx, by, bw, bh = x + s * 0.12, y + s * 0.3, s * 0.76, s * 0.42
    out.add(form(pic, path(f"M{bx} {by + bh * 0.06} Q{bx + bw / 2} {by - bh * 0.08} {bx + bw} "
                           f"{by + bh * 0.06} V{by + bh * 0.94} Q{bx + bw / 2} {by + bh * 1.08} "
                           f"{bx} {by + bh * 0.94} Z"), WRISTBAND, light=TOP_LEFT,
                 shadow=s * 0.03, highlight=2, line=weight))
    gh = bh * 0.4
    out.add(stroke_text("49356", bx + bw / 2, by + bh / 2 - gh / 2, gh, colour=INK,
                        weight=max(1.5, gh / 7), anchor="middle"))
    return out


def item034(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The heavy fire door key on its red tag."""
    kx, ky = x + s * 0.4, y + s * 0.32
    out = group(key(pic, kx, ky, s * 0.6, angle=42, kind="bit", metal=STEEL, light=TOP_LEFT,
                    line=weight))
    out.add(tag(pic, x + s * 0.04, y + s * 0.38, s * 0.32, s * 0.46, paper=RED_TAG, angle=-12,
                string=(kx - s * 0.05, ky + s * 0.03), string_colour="#e0d6c0", weight=weight))
    return out


def item042(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The wooden heart, carved for papa."""
    return heart_model(pic, x + s * 0.1, y + s * 0.04, s * 0.8, s * 0.9, kind="wooden",
                       light=TOP_LEFT, weight=weight)


def item042_back(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The wooden heart turned over: its back flat and smooth, the grain running across, the
    middle left calm for the words cut into it (the label `Carving` lies there)."""
    bx, by, bw, bh = x + s * 0.1, y + s * 0.04, s * 0.8, s * 0.9
    mirror = f"translate({2 * (bx + bw / 2):.2f} 0) scale(-1 1)"
    shapes = heart_silhouette(bx, by, bw, bh)
    out = group(transform=mirror)
    for shape in shapes[1:]:
        out.add(form(pic, shape, CARVED, light=(1, -1), shadow=max(3, s * 0.03), highlight=1.5,
                     line=weight))
    out.add(form(pic, shapes[0], CARVED, light=(1, -1), shadow=max(4, s * 0.06),
                 highlight=max(2, s * 0.02), line=weight))
    r = rng("heart-back")
    grain = group(fill="none", stroke=CARVED.shadow, stroke_width=max(1, weight * 0.5),
                  opacity=0.55)
    for k in range(7):
        gy = by + bh * (0.34 + 0.08 * k)
        grain.add(path(f"M{bx + bw * 0.12} {gy} q{bw * 0.25} {r.uniform(-6, 6)} {bw * 0.5} "
                       f"{r.uniform(-4, 4)} t{bw * 0.3} {r.uniform(-3, 3)}"))
    out.add(grain)
    return out


def item044(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The brass capsule that came out of the metal heart."""
    return brass_capsule(pic, x + s / 2, y + s / 2, s * 0.84, angle=-35, light=TOP_LEFT,
                         weight=weight)


def item045(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The wooden heart, beating now, faintly warm: a glow round it and the throb of it."""
    out = group(heart_model(pic, x + s * 0.14, y + s * 0.08, s * 0.72, s * 0.82, kind="wooden",
                            beating=True, light=TOP_LEFT, weight=weight))
    cx, cy = x + s / 2, y + s * 0.55
    for side in (-1, 1):
        for k, reach in enumerate((0.42, 0.48)):
            out.add(path(f"M{cx + side * s * reach} {cy - s * (0.1 + 0.04 * k)} q{side * s * 0.04} "
                         f"{s * (0.1 + 0.04 * k)} 0 {s * (0.2 + 0.08 * k)}", fill="none",
                         stroke=SODIUM_LIGHT, stroke_width=max(1.5, s * 0.014),
                         stroke_linecap="round", opacity=0.9 - 0.3 * k))
    return out


def item047(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The ultraviolet penlight, its violet lens."""
    sx, sy, length = _diagonal(x, y, s, 0.86)
    return penlight(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


def item050(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The bag of old transfusion blood, gone dark."""
    return group(blood_bag(pic, x + s * 0.2, y + s * 0.06, s * 0.6, s * 0.86, light=TOP_LEFT,
                           weight=weight), transform=rotate(10, x + s / 2, y + s / 2))


def item051(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The main entrance's big brass key on its ring, a tag showing a door, and the small key
    that hangs on the same ring."""
    rx, ry = x + s * 0.3, y + s * 0.28
    out = group(circle(rx, ry, s * 0.1, fill="none", **ink(weight + 2)),
                circle(rx, ry, s * 0.1, fill="none", stroke="#b7bcc0", stroke_width=weight))
    out.add(key(pic, rx + s * 0.08, ry + s * 0.08, s * 0.66, angle=45, kind="bit",
                light=TOP_LEFT, line=weight))
    out.add(key(pic, rx - s * 0.06, ry + s * 0.1, s * 0.3, angle=100, kind="flat",
                metal=CHROME, light=TOP_LEFT, line=weight))
    tx, ty, tw, th = x + s * 0.56, y + s * 0.04, s * 0.28, s * 0.4
    out.add(tag(pic, tx, ty, tw, th, angle=14, string=(rx + s * 0.08, ry - s * 0.04),
                weight=weight))
    dx, dy, dw, dh = tx + tw * 0.3, ty + th * 0.48, tw * 0.4, th * 0.38
    out.add(group(path(f"M{dx} {dy + dh} V{dy + dw * 0.5} Q{dx} {dy} {dx + dw / 2} {dy} "
                       f"Q{dx + dw} {dy} {dx + dw} {dy + dw * 0.5} V{dy + dh} Z", fill="none",
                       stroke="#2e3a4c", stroke_width=max(1.2, weight * 0.7)),
                  circle(dx + dw * 0.72, dy + dh * 0.62, max(1, s * 0.01), fill="#2e3a4c"),
                  transform=rotate(14, tx + tw / 2, ty + tw * 0.21)))
    return out


def item053(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The old picture book, shut: worn cloth, its spine frayed, a heart drawn on its cover
    by a child."""
    bx, by, bw, bh = x + s * 0.14, y + s * 0.08, s * 0.72, s * 0.84
    out = group(transform=rotate(-6, x + s / 2, y + s / 2))
    out.add(form(pic, rect(bx + s * 0.03, by + s * 0.02, bw, bh, r=s * 0.02), PAPER,
                 light=TOP_LEFT, shadow=2, highlight=1, line=weight))
    out.add(form(pic, rect(bx, by, bw, bh, r=s * 0.03), BOOK_CLOTH, light=TOP_LEFT,
                 shadow=max(3, s * 0.04), highlight=1.5, line=weight))
    out.add(rect(bx, by, bw * 0.12, bh, fill=BOOK_CLOTH.shadow, **ink(weight * 0.7)))
    out.add(rect(bx + bw * 0.26, by + bh * 0.2, bw * 0.6, bh * 0.56, r=s * 0.02,
                 fill=PAPER.base, **ink(weight * 0.7)))
    out.add(pictogram("heart", bx + bw * 0.56, by + bh * 0.48, bw * 0.36, fill=CRAYON))
    if detail:
        r = rng("book-wear")
        for _ in range(6):
            wy = by + r.uniform(0.05, 0.95) * bh
            out.add(line(bx + 2, wy, bx + bw * 0.1, wy + r.uniform(-4, 4), stroke=PAPER.shadow,
                         stroke_width=2, opacity=0.7))
    return out


def item053_open(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The picture book open at its first page: the left page bare, on the right a heart drawn
    in red crayon, the page's top and its foot left calm for its words (the label `Page`)."""
    top, bottom = y + s * 0.18, y + s * 0.86
    mid = x + s / 2
    left = x + s * 0.02
    cover = (f"M{left} {top + s * 0.04} Q{mid - s * 0.2} {top - s * 0.02} {mid} {top + s * 0.04} "
             f"V{bottom} Q{mid - s * 0.2} {bottom - s * 0.05} {left} {bottom} Z")
    out = group(form(pic, path(cover), BOOK_CLOTH, light=TOP_LEFT, shadow=3, highlight=1,
                     line=weight))
    for side in (-1, 1):
        edge = mid + side * s * 0.46
        page = (f"M{mid} {top + s * 0.02} Q{mid + side * s * 0.2} {top - s * 0.04} {edge} "
                f"{top} V{bottom - s * 0.02} Q{mid + side * s * 0.2} {bottom - s * 0.06} {mid} "
                f"{bottom - s * 0.01} Z")
        out.add(form(pic, path(page), PAPER, light=TOP_LEFT, shadow=max(2, s * 0.02),
                     highlight=1.5, line=weight))
    out.add(line(mid, top + s * 0.02, mid, bottom - s * 0.01, stroke=PAPER.shadow,
                 stroke_width=max(2, weight)))
    hx, hy, hs = mid + s * 0.23, y + s * 0.5, s * 0.28
    heart = pictogram("heart", hx, hy, hs, fill="none")
    heart.set(stroke=CRAYON, stroke_width=max(2, s * 0.012), stroke_linejoin="round")
    out.add(heart)
    r = rng("crayon")
    strokes = group(stroke=CRAYON, stroke_width=max(1.5, s * 0.008), opacity=0.75,
                    stroke_linecap="round")
    for k in range(9):
        sy = hy - hs * 0.3 + k * hs * 0.07
        half = hs * (0.34 - abs(k - 3) * 0.045)
        strokes.add(line(hx - half + r.uniform(-2, 2), sy, hx + half + r.uniform(-2, 2),
                         sy + r.uniform(-3, 3)))
    out.add(strokes)
    return out


def resting_shadow(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """Only the soft patch where an item lies: the item popup picture of an item whose states
    draw it (the state shown lies over this)."""
    return ellipse(x + s / 2, y + s * 0.88, s * 0.34, s * 0.05, fill=INK, opacity=0.25,
                   filter=blur(pic, max(2, s * 0.02)))


ITEMS = {"item019": item019, "item023": item023, "item030": item030, "item032": item032,
         "item033": item033, "item034": item034, "item042": item042, "item044": item044,
         "item045": item045, "item047": item047, "item050": item050, "item051": item051,
         "item052": item052, "item053": item053}

STATES = {"item033": {"Arm": item033, "Wristband": item033_wristband},
          "item042": {"Front": item042, "Back": item042_back},
          "item053": {"Closed": item053, "Open": item053_open}}
