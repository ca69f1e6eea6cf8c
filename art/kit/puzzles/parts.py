"""The puzzle screens' pictures: the lock's panel on its dark wall, and every kind of part.

Each part fills its picture (sized by kit.puzzles.screens), lit from the top left like the
interface. Digits and letters that change are the game's labels over the parts; the ones
printed on a panel are strokes (stroke_text), never SVG text.
"""
from __future__ import annotations

import math

from ..filters import glow, recess, soft_shadow
from ..glyphs import stroke_text
from ..noise import blob, rng
from ..paint import linear, radial
from ..palette import (BRASS, CHROME, INK, MOON_LIGHT, NIGHT, PAPER, SIGNAL, SLATE, SODIUM,
                       STEEL, Tone, mix, tone)
from ..style import LINE_FINE, form, ink
from ..svg import El, PathData, Picture, circle, group, line, path, polygon, rect, rotate
from ..ui.icons import BONE
from ..ui.plates import plate, screw
from ..things import photos
from . import screens

Rect = screens.Rect
WELL_MARGIN = 8


# The panel.

def panel(pic: Picture, face: Tone, rim: Tone = BRASS, wells: list[Rect] = (),
          round_wells: bool = False, seed: int | str = 0) -> El:
    """The wall the lock hangs on, the lock's housing as a raised plate with a screw in each
    corner, and a well sunk under each part (and under the reset button, when given)."""
    w, h = pic.width, pic.height
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, NIGHT.light), (1, NIGHT.shadow)])))
    r = rng(f"wall{seed}")
    for _ in range(5):
        out.add(path(blob(r, r.uniform(0, w), r.uniform(0, h), r.uniform(40, 110), r.uniform(30, 90)),
                     fill=NIGHT.shadow, opacity=0.35))
    out.add(plate(pic, 18, 18, w - 36, h - 36, face, rim, radius=26, rim_width=6))
    m = WELL_MARGIN
    for sx, sy in ((44, 44), (w - 44, 44), (44, h - 44), (w - 44, h - 44)):
        # A corner a well reaches into (the reset button's) has no screw.
        covered = any(x - m - 10 < sx < x + ww + m + 10 and y - m - 10 < sy < y + hh + m + 10
                      for x, y, ww, hh in wells)
        if not covered:
            out.add(screw(pic, sx, sy, 8, seed=f"{seed}{sx}{sy}"))
    for x, y, ww, hh in wells:
        out.add(well(pic, x, y, ww, hh, face, round_wells or (x, y, ww, hh) == screens.RESET))
    return out


def well(pic: Picture, x: float, y: float, w: float, h: float, face: Tone, rounded: bool = False) -> El:
    """A recess a little larger than the part set into it."""
    m = WELL_MARGIN
    r = min(w, h) / 2 + m if rounded else 12
    return group(rect(x - m, y - m, w + 2 * m, h + 2 * m, r=r, fill=face.shadow, filter=recess(pic, 5, 4, 0.85)),
                 rect(x - m, y - m, w + 2 * m, h + 2 * m, r=r, fill="none", **ink(LINE_FINE)),
                 path(f"M{x - m + r} {y + h + m + 1.5} H{x + w + m - r}", stroke=face.light, stroke_width=1.5,
                      opacity=0.4))


def parts_of(gimmick: str) -> list[Rect]:
    return [p.rect for p in screens.SCREENS[gimmick].parts]


def wells_of(gimmick: str) -> list[Rect]:
    """The wells of a screen: one per part, and the reset button's."""
    found = parts_of(gimmick)
    return found + ([screens.RESET] if screens.SCREENS[gimmick].reset else [])


def engraved(text: str, cx: float, top: float, height: float, colour: str = BRASS.light) -> El:
    """Capitals or digits cut into a plate: a dark groove under a lit stroke."""
    return group(stroke_text(text, cx + 1, top + 1.5, height, colour=INK, anchor="middle"),
                 stroke_text(text, cx, top, height, colour=colour, anchor="middle"))


# The parts: each fills its picture.

def reset_button(pic: Picture) -> El:
    """A small round plate with an arrow curling back on itself."""
    w, h = pic.width, pic.height
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 6
    out = group(circle(cx, cy, r, fill=linear(pic, 0, cy - r, 0, cy + r, [(0, STEEL.light), (1, STEEL.shadow)]),
                       **ink()), filter=soft_shadow(pic, 0, 3, 3, 0.6))
    a = r * 0.5
    start, end = math.radians(-60), math.radians(220)
    d = (f"M{cx + a * math.cos(start)} {cy + a * math.sin(start)} "
         f"A{a} {a} 0 1 1 {cx + a * math.cos(end)} {cy + a * math.sin(end)}")
    out.add(path(d, fill="none", stroke=INK, stroke_width=13, stroke_linecap="round"))
    out.add(path(d, fill="none", stroke=BONE.base, stroke_width=8, stroke_linecap="round"))
    tip = (cx + a * math.cos(start), cy + a * math.sin(start))
    head = [(tip[0] + 13, tip[1] - 5), (tip[0] - 6, tip[1] - 14), (tip[0] - 1, tip[1] + 9)]
    out.add(form(pic, polygon(head), BONE, light=(0, -1), shadow=2, highlight=1, line=LINE_FINE))
    return out


def lamp_button(pic: Picture, lit: bool, light: str = SODIUM.light) -> El:
    """A round push button with a glass dome in a chrome bezel: dark glass when off, glowing
    when lit."""
    w, h = pic.width, pic.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 7
    out = group(circle(cx, cy, r, fill=linear(pic, cx - r, cy - r, cx + r, cy + r,
                                              [(0, CHROME.light), (0.5, CHROME.base), (1, CHROME.shadow)]),
                       **ink()), filter=soft_shadow(pic, 0, 3, 3, 0.6))
    g = r * 0.72
    if lit:
        dome = radial(pic, cx - g * 0.25, cy - g * 0.3, g * 1.2,
                      [(0, "#fff6dc"), (0.45, light), (1, mix(light, INK, 0.35))])
        out.add(group(circle(cx, cy, g, fill=dome, **ink(LINE_FINE)), filter=glow(pic, light, 6, 0.9)))
    else:
        dome = radial(pic, cx - g * 0.3, cy - g * 0.35, g * 1.3, [(0, mix(light, SLATE.base, 0.75)), (1, INK)])
        out.add(circle(cx, cy, g, fill=dome, **ink(LINE_FINE)))
    out.add(path(f"M{cx - g * 0.55} {cy - g * 0.35} A{g * 0.7} {g * 0.7} 0 0 1 {cx + g * 0.1} {cy - g * 0.7}",
                 fill="none", stroke="#ffffff", stroke_width=3, opacity=0.45 if lit else 0.18,
                 stroke_linecap="round"))
    return out


def drum(pic: Picture, face: Tone = PAPER, frame: Tone = BRASS) -> El:
    """A dial's drum behind its window: the face bulges toward the viewer, the neighbouring
    states' rims just show above and below; the state itself is the game's label on it."""
    w, h = pic.width, pic.height
    out = group(rect(0, 0, w, h, r=10, fill=linear(pic, 0, 0, 0, h, [(0, frame.light), (1, frame.shadow)]),
                     **ink()))
    m = 7
    out.add(rect(m, m, w - 2 * m, h - 2 * m, r=6, fill=linear(pic, 0, m, 0, h - m, [
        (0, mix(face.shadow, INK, 0.6)), (0.22, face.shadow), (0.5, face.light), (0.78, face.shadow),
        (1, mix(face.shadow, INK, 0.6))]), **ink(LINE_FINE)))
    for y in (h * 0.16, h * 0.84):
        out.add(line(m + 4, y, w - m - 4, y, stroke=INK, stroke_width=1.5, opacity=0.5))
    out.add(rect(m + 3, h * 0.32, w - 2 * m - 6, 3, fill="#ffffff", opacity=0.25))
    return out


def key_cap(pic: Picture, face: Tone = STEEL) -> El:
    """A keypad key: a raised square cap; its digit is the game's label."""
    w, h = pic.width, pic.height
    return plate(pic, 5, 4, w - 10, h - 12, face, CHROME, radius=14, rim_width=3)


def display_slot(pic: Picture) -> El:
    """One digit's window of a keypad display: dark red-tinted glass."""
    w, h = pic.width, pic.height
    return group(rect(2, 2, w - 4, h - 4, r=8, fill=linear(pic, 0, 0, 0, h, [(0, "#1a0d0d"), (1, "#2a1212")]),
                      **ink()),
                 rect(8, 8, w - 16, 6, r=3, fill="#ffffff", opacity=0.08))


def symbol_button(pic: Picture, symbol: str, face: Tone = SLATE) -> El:
    """A round button with a symbol raised on it: heart, star, tear, sun or moon."""
    w, h = pic.width, pic.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 8
    out = group(plate(pic, cx - r, cy - r, 2 * r, 2 * r, face, BRASS, radius=r, rim_width=5))
    out.add(group(form(pic, symbol_shape(symbol, cx, cy, r * 1.05), SYMBOL_TONES[symbol], shadow=4, highlight=2),
                  filter=soft_shadow(pic, 0, 3, 2, 0.7)))
    return out


SYMBOL_TONES = {"heart": tone("#c2423a"), "star": tone("#e3c26a"), "tear": tone("#7fb0c9"),
                "sun": tone("#e8a13e"), "moon": tone(MOON_LIGHT)}


def symbol_shape(symbol: str, cx: float, cy: float, s: float) -> El:
    """The outline of a symbol about `s` px across, centred on (cx, cy)."""
    d = PathData()
    if symbol == "heart":
        d.M(cx, cy + 0.4 * s)
        d.C(cx - 0.08 * s, cy + 0.3 * s, cx - 0.52 * s, cy + 0.05 * s, cx - 0.52 * s, cy - 0.16 * s)
        d.C(cx - 0.52 * s, cy - 0.42 * s, cx - 0.18 * s, cy - 0.5 * s, cx, cy - 0.26 * s)
        d.C(cx + 0.18 * s, cy - 0.5 * s, cx + 0.52 * s, cy - 0.42 * s, cx + 0.52 * s, cy - 0.16 * s)
        d.C(cx + 0.52 * s, cy + 0.05 * s, cx + 0.08 * s, cy + 0.3 * s, cx, cy + 0.4 * s).Z()
    elif symbol == "star":
        d.poly(star_points(cx, cy + 0.03 * s, 0.5 * s, 0.21 * s))
    elif symbol == "tear":
        d.M(cx, cy - 0.5 * s)
        d.C(cx + 0.12 * s, cy - 0.26 * s, cx + 0.34 * s, cy - 0.04 * s, cx + 0.34 * s, cy + 0.14 * s)
        d.A(0.34 * s, 0.34 * s, 0, 1, 1, cx - 0.34 * s, cy + 0.14 * s)
        d.C(cx - 0.34 * s, cy - 0.04 * s, cx - 0.12 * s, cy - 0.26 * s, cx, cy - 0.5 * s).Z()
    elif symbol == "sun":
        points = []
        for k in range(24):
            a = math.radians(k * 15 - 90)
            radius = 0.5 * s if k % 2 == 0 else 0.3 * s
            points.append((cx + math.cos(a) * radius, cy + math.sin(a) * radius))
        d.poly(points)
    elif symbol == "moon":
        top, bottom = (cx + 0.12 * s, cy - 0.42 * s), (cx + 0.12 * s, cy + 0.42 * s)
        d.M(*top).A(0.44 * s, 0.44 * s, 0, 1, 0, *bottom).A(0.52 * s, 0.52 * s, 0, 0, 1, *top).Z()
    else:
        raise ValueError(f"no symbol {symbol!r}")
    return path(d)


def star_points(cx: float, cy: float, outer: float, inner: float, corners: int = 5) -> list[tuple[float, float]]:
    points = []
    for k in range(corners * 2):
        a = math.radians(-90 + k * 180 / corners)
        radius = outer if k % 2 == 0 else inner
        points.append((cx + math.cos(a) * radius, cy + math.sin(a) * radius))
    return points


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def pip_button(pic: Picture, pips: int) -> El:
    """An elevator call button marked with a die's pips."""
    w, h = pic.width, pic.height
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 8
    out = group(plate(pic, cx - r, cy - r, 2 * r, 2 * r, STEEL, CHROME, radius=r, rim_width=5))
    step = r * 0.42
    for px, py in PIPS[pips]:
        out.add(circle(cx + px * step, cy + py * step, r * 0.13, fill=BONE.base, **ink(LINE_FINE)))
    return out


def shape_dial(pic: Picture, shape: str, face: Tone = PAPER, carve: Tone = tone("#3b3226")) -> El:
    """A square dial plate with one shape carved into it."""
    w, h = pic.width, pic.height
    out = group(plate(pic, 5, 4, w - 10, h - 12, face, BRASS, radius=12, rim_width=4))
    cx, cy, s = w / 2, h / 2 - 2, min(w, h) * 0.3
    out.add(group(shape_path(shape, cx, cy, s), fill=carve.base, **ink(LINE_FINE), filter=recess(pic, 3, 2, 0.9)))
    return out


def shape_path(shape: str, cx: float, cy: float, s: float) -> El:
    """A filled shape of radius `s`: circle, triangle, square, pentagon, hexagon, batsu (a
    cross), an arrow (u, r, d, l) or a dot (c)."""
    corners = {"triangle": 3, "square": 4, "pentagon": 5, "hexagon": 6}
    if shape == "circle":
        return group(circle(cx, cy, s), circle(cx, cy, s * 0.62, fill=PAPER.light))
    if shape == "c":
        return circle(cx, cy, s * 0.35)
    if shape in corners:
        n = corners[shape]
        # A square stands on its side; a triangle sits a little low to look centred.
        turn, radius, drop = (45, s * 1.15, 0) if n == 4 else (-90, s, s * 0.12 if n == 3 else 0)
        return polygon([(cx + math.cos(math.radians(turn + k * 360 / n)) * radius,
                         cy + math.sin(math.radians(turn + k * 360 / n)) * radius + drop) for k in range(n)])
    if shape == "batsu":
        t = s * 0.36
        return group(*[rect(cx - s * 1.1, cy - t / 2, s * 2.2, t, r=t / 2, transform=rotate(a, cx, cy))
                       for a in (45, -45)])
    if shape in ("u", "r", "d", "l"):
        direction = {"u": "up", "r": "right", "d": "down", "l": "left"}[shape]
        h = s
        pts = [(h, 0), (0, -h * 0.95), (0, -h * 0.4), (-h, -h * 0.4), (-h, h * 0.4), (0, h * 0.4), (0, h * 0.95)]
        a = math.radians({"right": 0, "down": 90, "left": 180, "up": 270}[direction])
        turned = [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
        return polygon(turned)
    raise ValueError(f"no shape {shape!r}")


def clock_hand(pic: Picture, colour: Tone) -> El:
    """A tapered hand standing on its foot at the bottom of the picture: a ring at the foot,
    a point at the top."""
    w, h = pic.width, pic.height
    cx = w / 2
    foot = w * 0.42
    d = PathData().M(cx, 2).L(cx + w * 0.36, h * 0.2).L(cx + w * 0.16, h - foot).L(cx - w * 0.16, h - foot)
    d.L(cx - w * 0.36, h * 0.2).Z()
    return group(form(pic, path(d), colour, light=(-1, 0), shadow=max(2, w * 0.12), highlight=1.5),
                 circle(cx, h - foot * 0.95, foot * 0.85, fill=colour.base, **ink()),
                 filter=soft_shadow(pic, 2, 3, 2, 0.6))


HAND_TONES = {"red": tone("#b3312c"), "blue": tone("#3d6fa8"), "green": tone("#4f8a5b"), "black": tone("#23262b")}


def clock_hub(pic: Picture) -> El:
    w = pic.width
    c = w / 2
    return group(form(pic, circle(c, c, c - 6), BRASS, shadow=4, highlight=2),
                 circle(c, c, c * 0.25, fill=INK), filter=soft_shadow(pic, 0, 2, 2, 0.6))


def clock_face(pic: Picture, cx: float, cy: float, r: float) -> El:
    """The face: an ivory dial in a brass bezel with a mark at each of the hands' eight
    positions, the one straight up the largest."""
    out = group(circle(cx, cy, r + 14, fill=linear(pic, cx - r, cy - r, cx + r, cy + r,
                                                  [(0, BRASS.light), (1, BRASS.shadow)]), **ink()),
                filter=soft_shadow(pic, 0, 5, 5, 0.6))
    out.add(circle(cx, cy, r, fill=radial(pic, cx - r * 0.3, cy - r * 0.3, r * 1.4,
                                          [(0, PAPER.light), (1, PAPER.shadow)]), **ink()))
    for k in range(8):
        a = math.radians(-90 + 45 * k)
        outer, inner = r - 14, r - (58 if k == 0 else 40)
        width = 12 if k == 0 else 8
        out.add(line(cx + math.cos(a) * inner, cy + math.sin(a) * inner, cx + math.cos(a) * outer,
                     cy + math.sin(a) * outer, stroke=INK, stroke_width=width, stroke_linecap="round"))
    for k in range(40):
        if k % 5 == 0:
            continue
        a = math.radians(-90 + 9 * k)
        out.add(line(cx + math.cos(a) * (r - 22), cy + math.sin(a) * (r - 22), cx + math.cos(a) * (r - 12),
                     cy + math.sin(a) * (r - 12), stroke=INK, stroke_width=2, opacity=0.6))
    return out


def column(pic: Picture) -> El:
    """A rising column: a steel bar with a brass cap and bands every step, drawn tall so that
    the part below the window's sill is never seen."""
    w, h = pic.width, pic.height
    out = group(rect(6, 0, w - 12, h, r=6, fill=linear(pic, 6, 0, w - 6, 0, [
        (0, STEEL.shadow), (0.35, STEEL.light), (1, STEEL.shadow)]), **ink()))
    out.add(rect(4, 0, w - 8, 26, r=6, fill=linear(pic, 4, 0, w - 4, 0, [
        (0, BRASS.shadow), (0.35, BRASS.light), (1, BRASS.shadow)]), **ink()))
    for k in range(1, 12):
        y = 26 + k * screens.COLUMN_STEP
        out.add(line(8, y, w - 8, y, stroke=INK, stroke_width=2, opacity=0.55))
    return out


def column_scale(cx: float, sill: float) -> El:
    """The heights 0 to 5 between two columns' windows: a mark where a column's top stands at
    each, the base one longer."""
    out = group()
    for k in range(6):
        y = sill - screens.COLUMN_BASE - k * screens.COLUMN_STEP
        half = 5 if k == 0 else 3
        out.add(line(cx - half, y, cx + half, y, stroke=INK, stroke_width=5, stroke_linecap="round"))
        out.add(line(cx - half, y, cx + half, y, stroke=BRASS.light, stroke_width=2.5, stroke_linecap="round"))
    return out


# The family photo of the tile swap, cut into five vertical strips: the very print that lies in
# the director's desk drawer (spare048), so the clue and the puzzle show one picture.

PHOTO_SIZE = (screens.TILE_SLOTS[0][2] * len(screens.TILE_SLOTS), screens.TILE_SLOTS[0][3])


def family_photo(pic: Picture) -> El:
    """The photo at the tiles' size, its border round the whole, so the first strip has it on
    the left and the last on the right."""
    return photos.family_photo(pic, 0, 0, *PHOTO_SIZE)


def photo_strip(pic: Picture, strip: int) -> El:
    """Strip 1 to 5 of the family photo, left to right."""
    x = (strip - 1) * pic.width
    return group(family_photo(pic), transform=f"translate({-x} 0)")


def glass_case(pic: Picture, x: float, y: float, w: float, h: float) -> El:
    """The glass case round the tiles: a dark wooden frame and a faint reflection."""
    return group(rect(x, y, w, h, r=10, fill="none", stroke="#3b2f22", stroke_width=18),
                 rect(x, y, w, h, r=10, fill="none", **ink()),
                 line(x + 30, y + h - 20, x + w * 0.45, y + 20, stroke="#ffffff", stroke_width=10, opacity=0.06))


def status_lamp(pic: Picture, cx: float, cy: float, r: float = 26) -> El:
    """A dark red status lamp in a chrome ring, set into a panel."""
    glass = radial(pic, cx - r * 0.3, cy - r * 0.35, r * 1.3, [(0, mix(SIGNAL.base, SLATE.base, 0.4)), (1, INK)])
    return group(circle(cx, cy, r + 7, fill=CHROME.base, **ink()),
                 circle(cx, cy, r, fill=glass, **ink(LINE_FINE)),
                 filter=soft_shadow(pic, 0, 3, 3, 0.6))
