"""spare059, the floor before the director's desk seen from above (a close-up popup of
bg_game04_05): the polished panel of marble in its border of dark stone, cut with hair-thin
lines too fine to read; with the blood bag poured out over it, a dark smear; wiped with the
rag, the blood stays only in the cut lines, and they read: a cross, a circle, a triangle, a
circle, then a triangle, a cross, a triangle, a cross. The desk lamp lights it from above.

States: floor "clean" / "smeared" / "lines". The background: lines.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import INK, mix
from ..sizes import CLOSEUP
from ..svg import El, Picture, group, path, rect, url
from ..things.symbols import symbol
from ..ui.frames import closeup_frame
from . import floor04
from .bg_game04_05 import DRY_BLOOD, MARKS

LIGHT = Light(source=(300, -160), colour=floor04.LAMP, reach=1000, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

PANEL = (72, 130, 536, 460)
BORDER = 26


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def marble(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor04.MARBLE.base))
    r = rng("marble-close")
    veins = group(fill="none", stroke=floor04.MARBLE_VEIN, stroke_width=2, opacity=0.6)
    for _ in range(9):
        x, y = r.uniform(0, w), r.uniform(0, h)
        d = f"M{x} {y}"
        for _ in range(5):
            x, y = x + r.uniform(-60, 60), y + r.uniform(20, 90)
            d += f" L{x} {y}"
        veins.add(path(d))
    out.add(veins)
    x, y, pw, ph = PANEL
    out.add(rect(x - BORDER, y - BORDER, pw + 2 * BORDER, ph + 2 * BORDER,
                 fill=mix(floor04.MARBLE.shadow, INK, 0.25)))
    out.add(rect(x, y, pw, ph, fill=linear(pic, x, y, x + pw, y + ph,
                                           [(0, floor04.MARBLE.light), (1, floor04.MARBLE.base)]),
                 stroke=INK, stroke_width=1.5, stroke_opacity=0.6))
    out.add(LIGHT.pool(pic, 330, 330, 260, 200, opacity=0.12))
    return out


def marks(colour: str, weight: float, opacity: float):
    x, y, pw, ph = PANEL
    out = group(opacity=opacity)
    for k, mark in enumerate(MARKS):
        row, col = divmod(k, 4)
        out.add(symbol(mark, x + pw * (0.14 + col * 0.24), y + ph * (0.28 + row * 0.44), 50,
                       colour=colour, weight=weight))
    return out


def smear(pic: Picture):
    x, y, pw, ph = PANEL
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x - 18, y - 18, pw + 36, ph + 36), id=i))
    r = rng("smear-close")
    out = group(clip_path=url(clip))
    out.add(path(blob(r, x + pw * 0.5, y + ph * 0.5, pw * 0.62, ph * 0.62, corners=20, rough=0.08),
                 fill=DRY_BLOOD, opacity=0.97))
    for k in range(6):
        sx = x + pw * (0.1 + k * 0.16)
        out.add(path(f"M{sx} {y + 40} q30 {ph * 0.4} -10 {ph - 60}", fill="none",
                     stroke=mix(DRY_BLOOD, INK, 0.35), stroke_width=30, opacity=0.45,
                     stroke_linecap="round"))
    out.add(path(blob(r, x + pw * 0.3, y + ph * 0.3, 50, 30), fill=mix(DRY_BLOOD, "#6a3a30", 0.4),
                 opacity=0.6))
    return out


def scene(pic: Picture, floor: str = "lines"):
    out = group(marble(pic))
    if floor == "clean":
        out.add(marks(floor04.MARBLE.light, 1.2, 0.5))
    elif floor == "smeared":
        out.add(marks(DRY_BLOOD, 6, 1.0), smear(pic))
    else:
        out.add(marks(DRY_BLOOD, 6, 1.0))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
