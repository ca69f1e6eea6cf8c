"""spare050, the director's door and its barcode reader (a close-up popup of bg_game04_02): the
dark panelled leaf with its brass handle at the edge, and mounted on it the black reader: its
glass window with a red scan line, a ledge under it to hold a card to, a lamp. Red while the
door is locked; once the director's card has been read the reader's picture fades and the one
beneath, lit green, stays. The corridor's lamp lights it from above.

States: lamp "red" / "green". The background: green.
"""
from __future__ import annotations

from ..filters import glow
from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, INK, SIGNAL, mix, tone
from ..room.readers import LAMP_GREEN, LAMP_RED
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, rect
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(300, -200), colour=floor04.LAMP, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

READER = (262, 182, 156, 276)
HOUSING = tone("#2b3038")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def leaf(pic: Picture):
    w, h = CLOSEUP
    wood = floor04.DESK_WOOD
    out = group(rect(0, 0, w, h, fill=wood.base))
    out.add(rect(0, 0, w, h, fill=linear(pic, 0, 0, w, h, [(0, wood.light, 0.3), (1, wood.shadow, 0.5)])))
    for px, py, pw, ph in ((40, 40, 170, 600), (450, 40, 150, 600)):
        out.add(rect(px, py, pw, ph, r=4, fill=wood.shadow, opacity=0.6, **ink(2)))
        out.add(rect(px + 12, py + 12, pw - 24, ph - 24, r=3, fill="none", stroke=wood.light,
                     stroke_width=2, opacity=0.4))
    out.add(line(652, 0, 652, h, stroke=INK, stroke_width=3))
    out.add(form(pic, rect(616, 300, 22, 120, r=8), BRASS, light=lit(626, 300), shadow=4,
                 highlight=2))
    return out


def reader(pic: Picture, lamp: str):
    x, y, w, h = READER
    out = group(rect(x + 8, y + 12, w, h, r=12, fill=INK, opacity=0.45))
    out.add(form(pic, rect(x, y, w, h, r=12), HOUSING, light=lit(x + w / 2, y), shadow=6,
                 highlight=2))
    wx, wy, ww, wh = x + 22, y + 34, w - 44, 96
    out.add(rect(wx - 5, wy - 5, ww + 10, wh + 10, r=6, fill=INK))
    out.add(rect(wx, wy, ww, wh, r=4, fill=linear(pic, wx, wy, wx + ww, wy + wh,
                                                  [(0, mix(SIGNAL.base, INK, 0.55)), (1, INK)])))
    out.add(line(wx + 6, wy + wh / 2, wx + ww - 6, wy + wh / 2, stroke="#ff5a4a", stroke_width=2.5,
                 opacity=0.8))
    out.add(rect(wx + 8, wy + 6, ww * 0.3, wh - 12, fill="#ffffff", opacity=0.06))
    # The ledge to hold a card against.
    out.add(form(pic, rect(x + 14, y + 150, w - 28, 18, r=4), HOUSING, light=lit(x, y + 150),
                 shadow=3, highlight=1.5))
    lx, ly = x + w / 2, y + h - 58
    out.add(group(circle(lx, ly, 15, fill=lamp), filter=glow(pic, lamp, 10, 0.9)))
    out.add(circle(lx, ly, 15, fill="none", **ink(2)))
    out.add(circle(lx - 5, ly - 5, 4, fill="#ffffff", opacity=0.6))
    out.add(rect(x + w / 2 - 40, y + h - 28, 80, 10, r=3, fill=HOUSING.shadow, **ink(LINE_FINE)))
    for sx, sy in ((x + 12, y + 12), (x + w - 12, y + 12), (x + 12, y + h - 12), (x + w - 12, y + h - 12)):
        out.add(circle(sx, sy, 4, fill=HOUSING.light, **ink(1.2)))
    return out


def scene(pic: Picture, lamp: str = "green"):
    return group(leaf(pic), reader(pic, LAMP_GREEN if lamp == "green" else LAMP_RED))


def frame(pic: Picture):
    return closeup_frame(pic)
