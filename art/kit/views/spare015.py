"""spare015, the shutter control panel close up (a close-up popup of the east hall): a steel
panel with three key switches in a row for the floors, 1F, 2F and 3F marked under them; over
each a lamp, red while its shutter is down. Round each keyhole two marks, a dot where the
key is shut and a line where it is open: no words (DESIGN.md section 8.1).

States per key: "locked" (the empty keyhole at the dot, the lamp red) or "open" (the key in it
turned to the line, the lamp green). The popup's picture shows all three open.
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear, radial
from ..palette import BRASS, CHROME, ENAMEL, INK, SIGNAL, tone
from ..room.readers import LAMP_GREEN
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, rect, rotate
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, -140), colour=floor03.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

KEYS = {"1F": (110, 200, 140, 260), "2F": (270, 200, 140, 260), "3F": (430, 200, 140, 260)}


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def panel(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor03.WARD_WALL.base),
                                                                (1, floor03.WARD_WALL.shadow)])))
    out.add(rect(74, 120, 546, 440, r=14, fill=INK, opacity=0.45, filter=blur(pic, 8)))
    out.add(form(pic, rect(60, 104, 560, 440, r=14), ENAMEL, light=lit(60, 104), shadow=10,
                 highlight=3))
    for sx, sy in ((84, 128), (596, 128), (84, 520), (596, 520)):
        out.add(circle(sx, sy, 7, fill=CHROME.light, **ink(LINE_FINE)))
        out.add(line(sx - 4, sy - 4, sx + 4, sy + 4, stroke=INK, stroke_width=2))
    for name, (x, y, kw, kh) in KEYS.items():
        out.add(stroke_text(name, x + kw / 2, y + kh - 46, 34, colour="#20262c", weight=5,
                            anchor="middle"))
    return out


def key_switch(pic: Picture, name: str, state: str):
    x, y, w, h = KEYS[name]
    cx = x + w / 2
    lamp_y, hole_y = y + 44, y + 138
    out = group(circle(cx, lamp_y, 32, fill="#1d2226", **ink(LINE)))
    colour = SIGNAL.base if state == "locked" else LAMP_GREEN
    out.add(circle(cx, lamp_y, 22, fill=radial(pic, cx - 6, lamp_y - 6, 26,
                                                [(0, "#ffffff", 0.9), (0.35, colour), (1, colour)]),
                   **ink(LINE_FINE)))
    out.add(circle(cx, lamp_y, 30, fill=colour, opacity=0.25, filter=blur(pic, 4)))
    # The marks: a dot above the keyhole (shut), a line to its right (open).
    out.add(circle(cx, hole_y - 56, 6, fill="#20262c"))
    out.add(line(cx + 46, hole_y, cx + 62, hole_y, stroke="#20262c", stroke_width=6,
                 stroke_linecap="round"))
    out.add(form(pic, circle(cx, hole_y, 40), CHROME, light=lit(cx, hole_y), shadow=5,
                 highlight=2, line=LINE))
    out.add(circle(cx, hole_y, 28, fill=CHROME.shadow, **ink(LINE_FINE)))
    if state == "locked":
        out.add(rect(cx - 4, hole_y - 18, 8, 36, r=3, fill=INK))
        return out
    # The key in the lock, turned to the line: its bow stands out of the cylinder.
    key = group(rect(cx - 5, hole_y - 18, 10, 36, r=3, fill=INK),
                form(pic, rect(cx - 16, hole_y - 46, 32, 40, r=12), BRASS, light=(-1, -1),
                     shadow=4, highlight=2, line=LINE),
                circle(cx, hole_y - 34, 6, fill=CHROME.shadow, **ink(LINE_FINE)),
                transform=rotate(90, cx, hole_y))
    out.add(key)
    return out


def scene(pic: Picture, **states: str):
    """The panel, each key "open" unless `states` says "locked" (by name: key1F="locked")."""
    out = group(panel(pic))
    for name in KEYS:
        out.add(key_switch(pic, name, states.get(f"key{name}", "open")))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
