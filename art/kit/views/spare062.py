"""spare062, the anaesthesia monitor close up (a close-up popup of the theatre): its grey case,
the dark screen with its flat green traces, and the row of four round lamps marked I to IV,
dark here; the lit lamp is one picture (object085a) the puzzle's controller flashes over
each, 3, 4, 2 and 5 times a round (DESIGN.md section 7)."""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import radial
from ..palette import INK, STEEL
from ..room.theatre import LAMP_DARK, LAMP_LIT, MONITOR, ROMAN, SCREEN, TRACE
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, polyline, rect
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, -140), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

LAMPS = [(100 + 130 * k, 280, 100, 100) for k in range(4)]     # the Lamp nodes' rectangles
RADIUS = 36


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def monitor(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor03.THEATRE_TILE.shadow))
    out.add(rect(44, 56, 610, 560, r=18, fill=INK, opacity=0.45, filter=blur(pic, 8)))
    out.add(form(pic, rect(30, 40, 620, 560, r=18), MONITOR, light=lit(30, 40), shadow=10,
                 highlight=3))
    sx, sy, sw, sh = 70, 70, 540, 170
    out.add(rect(sx, sy, sw, sh, r=6, fill=SCREEN, **ink(LINE)))
    for k, (level, bump) in enumerate(((0.3, 0.0), (0.58, 0.22), (0.82, 0.08))):
        pts = []
        for i in range(49):
            px = sx + 16 + (sw - 32) * i / 48
            pts.append((px, sy + sh * level - (sh * bump if i % 12 == 6 else 0)))
        out.add(polyline(pts, fill="none", stroke=TRACE, stroke_width=2.5, opacity=0.7 - 0.15 * k))
    out.add(rect(sx, sy, sw, sh * 0.18, fill="#ffffff", opacity=0.04))
    for x, y, lw, lh in LAMPS:
        cx, cy = x + lw / 2, y + lh / 2
        out.add(circle(cx, cy, RADIUS + 10, fill=STEEL.shadow, **ink(LINE)))
        out.add(circle(cx, cy, RADIUS, fill=radial(pic, cx - 10, cy - 10, RADIUS * 1.3,
                                                   [(0, LAMP_DARK.light), (1, LAMP_DARK.shadow)]),
                       **ink(LINE_FINE)))
        out.add(circle(cx - 12, cy - 12, 7, fill="#ffffff", opacity=0.3))
    for k, (x, y, lw, lh) in enumerate(LAMPS):
        out.add(stroke_text(ROMAN[k], x + lw / 2, y + lh + 18, 36, colour="#1b2024", weight=5,
                            anchor="middle"))
    for k in range(3):
        kx = 160 + k * 180
        out.add(form(pic, circle(kx, 520, 26), STEEL, light=lit(kx, 520), shadow=4, highlight=2))
        out.add(line(kx, 520, kx + 14, 504, stroke=INK, stroke_width=4))
    return out


def lit_lamp(pic: Picture, w: float, h: float):
    """One lamp lit, on transparency, to lie over its dark lamp."""
    cx, cy = w / 2, h / 2
    return group(circle(cx, cy, RADIUS + 8, fill=LAMP_LIT, opacity=0.45, filter=blur(pic, 5)),
                 circle(cx, cy, RADIUS, fill=radial(pic, cx - 10, cy - 10, RADIUS * 1.2,
                                                    [(0, "#fff6dc"), (0.5, LAMP_LIT),
                                                     (1, "#d9822b")]), **ink(LINE_FINE)),
                 circle(cx - 12, cy - 12, 7, fill="#ffffff", opacity=0.6))


def scene(pic: Picture):
    return group(monitor(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
