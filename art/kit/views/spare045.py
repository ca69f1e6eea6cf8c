"""spare045, the shutter status board close up (a close-up popup of bg_game02_01): a steel
board with three lamps in a row, marked 1F, 2F and 3F under them and a shutter's sign over
each, red while that floor's shutter is down (the lit lamps are pictures of their own); the
note taped under them is scrawl (its words are the popup's description).

States: lit (the three lamps, 1F to 3F).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import radial
from ..palette import CHROME, INK, SIGNAL, mix
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, rect
from ..things.notes import note
from ..ui.frames import closeup_frame
from ..room.walls import wall
from . import floor02

LIGHT = Light(source=(420, -160), colour=floor02.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

BOARD = (60, 90, 560, 530)
LAMPS = ((190, 270), (340, 270), (490, 270))
MARKS = ("1F", "2F", "3F")
LAMP_R = 30


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def shutter_sign(cx: float, top: float, size: float):
    """A little shutter: its box and four slats, drawn in pale lines."""
    out = group(fill="none", stroke="#c9d3cc", stroke_width=3, stroke_linejoin="round")
    out.add(rect(cx - size / 2, top, size, size * 0.22))
    for k in range(4):
        y = top + size * (0.34 + k * 0.16)
        out.add(line(cx - size * 0.42, y, cx + size * 0.42, y))
    return out


def lamp(pic: Picture, cx: float, cy: float, on: bool):
    out = group(form(pic, circle(cx, cy, LAMP_R + 10), CHROME, light=lit(cx, cy), shadow=4,
                     highlight=2))
    if on:
        out.add(circle(cx, cy, LAMP_R + 18, fill=radial(pic, cx, cy, LAMP_R + 18,
                                                         [(0.55, SIGNAL.light, 0.55),
                                                          (1, SIGNAL.light, 0)])))
        out.add(circle(cx, cy, LAMP_R, fill=radial(pic, cx - 8, cy - 8, LAMP_R * 1.3,
                                                    [(0, "#ffd1c4"), (0.4, SIGNAL.light),
                                                     (1, SIGNAL.base)]), **ink(LINE_FINE)))
    else:
        out.add(circle(cx, cy, LAMP_R, fill=radial(pic, cx - 8, cy - 8, LAMP_R * 1.3,
                                                    [(0, mix(SIGNAL.shadow, INK, 0.2)),
                                                     (1, INK)]), **ink(LINE_FINE)))
        out.add(circle(cx - 9, cy - 10, 6, fill="#ffffff", opacity=0.12))
    return out


def scene(pic: Picture, lit_lamps: tuple[bool, bool, bool] = (False, False, False)):
    w, h = CLOSEUP
    out = group(wall(pic, 0, 0, w, h, paint=floor02.WALL, peel=0.4, seed="spare045"))
    x, y, bw, bh = BOARD
    out.add(rect(x + 12, y + 16, bw, bh, r=8, fill=INK, opacity=0.35))
    out.add(form(pic, rect(x, y, bw, bh, r=8), floor02.LOCKER, light=lit(x, y), shadow=10,
                 highlight=3))
    out.add(rect(x + 30, y + 40, bw - 60, 270, r=6, fill=mix(INK, floor02.LOCKER.shadow, 0.3),
                 **ink()))
    for (cx, cy), mark, on in zip(LAMPS, MARKS, lit_lamps):
        out.add(shutter_sign(cx, y + 58, 56))
        out.add(lamp(pic, cx, cy, on))
        out.add(stroke_text(mark, cx, cy + 52, 34, colour="#dfe5e2", weight=5, anchor="middle"))
    out.add(note(pic, 190, 432, 300, 150, angle=-2, ruled=False, writing=4, seed="board",
                 light=lit(340, 432)))
    for tx, ty in ((196, 430), (468, 424)):
        out.add(rect(tx, ty, 30, 14, fill="#c8c0a0", opacity=0.7,
                     transform=f"rotate(-20 {tx + 15} {ty + 7})"))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
