"""spare002, the toe tag (a close-up popup of bg_game01_02): the sheet's hem at the trolley's
foot across the top, the tag hanging on its string from under it. On the tag four little clock
dials, each with one coloured hand: the clue of the clock (red up-left, blue down, green
up-right, black left; DESIGN.md section 7). The name once written on it is a scrawl no one
can read."""
from __future__ import annotations

import math

from ..filters import soft_shadow
from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import CHROME, INK, PAPER, SHEET, SIGNAL
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import PathData, Picture, circle, group, line, path, rect, rotate
from ..things.notes import scrawl
from ..things.tags import tag, tag_area
from ..ui.frames import closeup_frame
from . import floor01

LIGHT = Light(source=(160, -140), colour=floor01.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

TAG = (196, 150, 300, 470, 3)        # x, y, w, h, turn about its hole
# The clue: (colour, direction in degrees clockwise from 12), first to fourth hand.
ARROWS = ((floor01.HAND_RED, 315), (floor01.HAND_BLUE, 180), (floor01.HAND_GREEN, 45),
          (floor01.HAND_BLACK, 270))


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def dial(cx: float, cy: float, r: float, colour: str, direction: float):
    """A little clock dial drawn in ink, its eight marks and one thick hand in `colour`."""
    out = group(circle(cx, cy, r, fill="#ece6d2", opacity=0.55),
                circle(cx, cy, r, fill="none", stroke="#2a3340", stroke_width=3))
    for k in range(8):
        a = math.radians(k * 45)
        out.add(line(cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8,
                     cx + math.sin(a) * r * 0.95, cy - math.cos(a) * r * 0.95,
                     stroke="#2a3340", stroke_width=3 if k % 2 == 0 else 2))
    a = math.radians(direction)
    ux, uy = math.sin(a), -math.cos(a)
    nx, ny = -uy, ux
    tip = r * 0.86
    head = r * 0.44
    shaft_end = tip - head * 0.8
    half = r * 0.14
    d = (PathData().M(cx - ux * r * 0.12 + nx * half, cy - uy * r * 0.12 + ny * half)
         .L(cx + ux * shaft_end + nx * half, cy + uy * shaft_end + ny * half)
         .L(cx + ux * shaft_end + nx * head * 0.62, cy + uy * shaft_end + ny * head * 0.62)
         .L(cx + ux * tip, cy + uy * tip)
         .L(cx + ux * shaft_end - nx * head * 0.62, cy + uy * shaft_end - ny * head * 0.62)
         .L(cx + ux * shaft_end - nx * half, cy + uy * shaft_end - ny * half)
         .L(cx - ux * r * 0.12 - nx * half, cy - uy * r * 0.12 - ny * half).Z())
    out.add(path(d, fill=colour, stroke=INK, stroke_width=2, stroke_linejoin="round"))
    out.add(circle(cx, cy, r * 0.1, fill=colour, **ink(2)))
    return out


def clue(x: float, y: float, w: float, h: float):
    """The tag's writing: a scrawled name, a printed rule, the four dials two by two."""
    out = group(scrawl(x + w * 0.08, y + 20, w * 0.7, seed="name", colour="#2f3a48", size=13))
    out.add(line(x, y + 44, x + w, y + 44, stroke=SIGNAL.shadow, stroke_width=2, opacity=0.7))
    r = w * 0.19
    for k, (colour, direction) in enumerate(ARROWS):
        cx = x + w * (0.27 if k % 2 == 0 else 0.73)
        cy = y + 70 + r + (k // 2) * (r * 2 + 34)
        out.add(dial(cx, cy, r, colour, direction))
    return out


def background(pic: Picture):
    w, h = CLOSEUP
    r = rng("foot")
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, "#1e252d"), (1, INK)])))
    # The trolley's steel rail, the sheet over the feet, its hem hanging over the end.
    out.add(form(pic, rect(-10, 118, w + 20, 22), CHROME, light=lit(340, 120), shadow=6))
    d = f"M-10 0 H{w + 10} V130"
    px = w + 10
    while px > -10:
        nx = px - r.uniform(60, 90)
        d += f" Q{(px + nx) / 2} {148 + r.uniform(4, 20)} {nx} 130"
        px = nx
    d += " Z"
    out.add(form(pic, path(d), SHEET, light=lit(340, 40), shadow=14, highlight=3))
    out.add(path("M210 0 C230 60 300 80 340 70 C380 60 420 30 440 0 Z", fill=SHEET.light,
                 opacity=0.35))
    for fx in range(40, w, 70):
        out.add(path(f"M{fx + r.uniform(-10, 10)} 6 q{r.uniform(-8, 8)} 60 {r.uniform(-6, 6)} "
                     f"112", fill="none", stroke=SHEET.shadow, stroke_width=4,
                     stroke_linecap="round", opacity=0.7))
    return out


def toe_tag(pic: Picture):
    x, y, w, h, turn = TAG
    hole = (x + w / 2, y + w * 0.22 * 0.95)
    out = group(group(tag(pic, x, y, w, h, paper=PAPER, angle=turn, string=(hole[0] - 10, 96),
                          light=lit(x, y)), filter=soft_shadow(pic, 10, 14, 9, 0.55)))
    out.add(group(clue(*tag_area(x, y, w, h)), transform=rotate(turn, *hole)))
    return out


def scene(pic: Picture):
    return group(background(pic), toe_tag(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
