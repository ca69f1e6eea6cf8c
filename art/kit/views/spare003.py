"""spare003, the elevator's maintenance log (a close-up popup of bg_game01_03): the clipboard
hanging on the elevator's steel doors. The sheet's heading is a pictogram (the car with its
up and down arrows and a spanner), its rows dated inspections ticked off, and at the bottom,
ringed in red, the test run noted as six dice drawn in pen: six, two, one, four, five, three
(the clue of the elevator's buttons; DESIGN.md section 7). The remarks are scrawls."""
from __future__ import annotations

from ..filters import soft_shadow
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, PAPER, SIGNAL, STEEL
from ..sizes import CLOSEUP
from ..style import form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.dice import dice_face
from ..things.notes import scrawl
from ..things.tags import clipboard, clipboard_paper
from ..ui.frames import closeup_frame
from . import floor01

LIGHT = Light(source=(520, -160), colour=floor01.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

BOARD = (118, 34, 444, 616)
TEST_RUN = (6, 2, 1, 4, 5, 3)           # the dice faces, in the order the log gives them
PEN = "#24364f"                          # the blue-black of the engineer's pen
INSPECTIONS = ("04/02", "11/02", "18/02", "25/02")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def doors(pic: Picture):
    """The elevator's two steel doors behind the clipboard, their seam down the middle."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, w, 0, [(0, STEEL.shadow),
                                                               (0.5, STEEL.base),
                                                               (1, STEEL.shadow)])))
    for k in range(1, 14):
        x = k * w / 14
        out.add(line(x, 0, x, h, stroke=STEEL.light, stroke_width=1, opacity=0.18))
    out.add(rect(w / 2 - 3, 0, 6, h, fill=INK))
    out.add(circle(w / 2 - 150, 22, 7, fill=STEEL.shadow, **ink(2)))
    return out


def heading(x: float, y: float):
    """The log's heading as a picture: the elevator car with its arrows, a spanner."""
    out = group(rect(x, y, 56, 66, r=6, fill="none", stroke=PEN, stroke_width=4))
    out.add(line(x + 28, y + 6, x + 28, y + 60, stroke=PEN, stroke_width=3))
    out.add(polygon([(x + 72, y + 28), (x + 84, y + 10), (x + 96, y + 28)], fill=PEN))
    out.add(polygon([(x + 72, y + 40), (x + 84, y + 58), (x + 96, y + 40)], fill=PEN))
    # An open-ended spanner, lying across.
    hx, hy = x + 152, y + 20
    out.add(path(f"M{x + 118} {y + 62} L{hx - 6} {hy + 8}", stroke=PEN, stroke_width=9,
                 stroke_linecap="round"))
    out.add(path(f"M{hx + 3} {hy - 12} A15 15 0 1 0 {hx + 14} {hy + 1}", fill="none",
                 stroke=PEN, stroke_width=9, stroke_linecap="round"))
    return out


def tick(x: float, y: float, size: float = 22):
    return path(f"M{x} {y + size * 0.5} l{size * 0.35} {size * 0.4} l{size * 0.65} "
                f"{-size * 0.9}", fill="none", stroke=PEN, stroke_width=4,
                stroke_linecap="round", stroke_linejoin="round")


def sheet(pic: Picture):
    px, py, pw, ph = clipboard_paper(*BOARD)
    out = group(heading(px + 26, py + 64))
    out.add(scrawl(px + 260, py + 100, pw - 290, seed="log-title", colour=PEN, size=12))
    out.add(line(px + 16, py + 148, px + pw - 16, py + 148, stroke=PEN, stroke_width=3))
    rules = group(stroke="#5a7187", stroke_width=1.3, opacity=0.55)
    for k in range(6):
        y = py + 206 + k * 52
        rules.add(line(px + 16, y, px + pw - 16, y))
    out.add(rules)
    out.add(line(px + 120, py + 160, px + 120, py + 200 + 4 * 52, stroke=SIGNAL.base,
                 stroke_width=1.3, opacity=0.5))
    for k, date in enumerate(INSPECTIONS):
        y = py + 166 + k * 52
        out.add(stroke_text(date, px + 22, y, 24, colour=PEN, hand=k + 3))
        out.add(scrawl(px + 134, y + 22, pw - 220, seed=f"row{k}", colour=PEN, size=10))
        out.add(tick(px + pw - 54, y + 4))
    # The test run: six dice in a row, ringed in red pen.
    size, gap = 50, 12
    row_w = len(TEST_RUN) * size + (len(TEST_RUN) - 1) * gap
    rx = px + (pw - row_w) / 2
    ry = py + ph - 118
    out.add(scrawl(px + 24, ry - 20, 150, seed="test-run", colour=PEN, size=11))
    for k, pips in enumerate(TEST_RUN):
        out.add(dice_face(pic, rx + k * (size + gap), ry, size, pips, face=None, pip=PEN,
                          drawn=True, weight=3.5))
    cx, cy = rx + row_w / 2, ry + size / 2
    ax, ay = row_w / 2 + 44, size / 2 + 22
    out.add(path(f"M{cx - ax * 0.6} {cy - ay * 0.95} C{cx - ax * 1.25} {cy - ay * 0.7} "
                 f"{cx - ax * 1.2} {cy + ay * 1.05} {cx} {cy + ay} "
                 f"C{cx + ax * 1.15} {cy + ay * 0.95} {cx + ax * 1.12} {cy - ay * 1.1} "
                 f"{cx - ax * 0.1} {cy - ay * 1.05} L{cx - ax * 0.72} {cy - ay * 0.86}",
                 fill="none", stroke=SIGNAL.base, stroke_width=4, stroke_linecap="round",
                 stroke_linejoin="round", opacity=0.85))
    return out


def scene(pic: Picture):
    x, y, w, h = BOARD
    out = group(doors(pic))
    out.add(group(clipboard(pic, x, y, w, h, clip=CHROME, paper=PAPER, light=lit(x + w, y)),
                  filter=soft_shadow(pic, 10, 14, 9, 0.6)))
    out.add(sheet(pic))
    out.add(form(pic, circle(x + w / 2, y - 6, 8), STEEL, light=lit(x, y), shadow=3))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
