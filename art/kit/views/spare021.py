"""spare021, the power-up card close up (a close-up popup of the theatre): a stiff card lying
in the anaesthesia cart's drawer, six symbols printed across it in the order the left
breaker wants them, heart, drop, heart, star, star, drop, small arrows leading from one to
the next (DESIGN.md section 7; its heading is the popup's description)."""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import INK, PAPER, SIGNAL, tone
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, polygon, rect, rotate
from ..pictograms import pictogram
from ..things.notes import scrawl
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(380, -120), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

CARD = (90, 190, 500, 300)
COLOURS = {"heart": SIGNAL.base, "tear": "#3e74b6", "star": "#c9a14a"}


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def drawer(pic: Picture):
    """The inside of the drawer seen from above: its steel bottom, its sides."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, "#2b3236"), (1, "#1a1f23")])))
    out.add(polygon([(0, 0), (60, 60), (60, h - 60), (0, h)], fill="#3a4247"))
    out.add(polygon([(w, 0), (w - 60, 60), (w - 60, h - 60), (w, h)], fill="#30373b"))
    out.add(polygon([(0, 0), (w, 0), (w - 60, 60), (60, 60)], fill="#20262a"))
    out.add(ellipse(520, 580, 70, 34, fill=PAPER.light, opacity=0.8, **ink(LINE_FINE)))
    return out


def card(pic: Picture):
    x, y, w, h = CARD
    turn = rotate(-3, x + w / 2, y + h / 2)
    out = group(rect(x + 12, y + 16, w, h, r=10, fill=INK, opacity=0.5), transform=turn)
    out.add(form(pic, rect(x, y, w, h, r=10), tone("#d9d3c2"), light=lit(x, y), shadow=6,
                 highlight=2, line=LINE))
    out.add(rect(x + 18, y + 18, w - 36, h - 36, r=6, fill="none", stroke="#8a8270",
                 stroke_width=2))
    out.add(scrawl(x + 40, y + 58, w * 0.5, seed="card-heading", colour="#5a5346", size=11))
    out.add(line(x + 30, y + 84, x + w - 30, y + 84, stroke="#8a8270", stroke_width=1.5))
    pitch = (w - 60) / 6
    for k, kind in enumerate(floor03.POWER_UP):
        cx, cy = x + 30 + pitch * (k + 0.5), y + h * 0.6
        out.add(circle(cx, cy, pitch * 0.42, fill="#ece6d4", stroke="#8a8270", stroke_width=2))
        out.add(pictogram(kind, cx, cy, pitch * 0.56, fill=COLOURS[kind], outline=2))
        out.add(stroke_text(str(k + 1), cx, y + h * 0.8, 20, colour="#5a5346", weight=2.6,
                            anchor="middle"))
        if k < 5:
            ax = cx + pitch * 0.5
            out.add(polygon([(ax - 5, cy - 7), (ax + 6, cy), (ax - 5, cy + 7)], fill="#5a5346"))
    return out


def scene(pic: Picture):
    return group(drawer(pic), card(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
