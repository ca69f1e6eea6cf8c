"""spare041, the bed of room 301 seen from above (a close-up popup of bg_game04_03): the bed's
steel rails at its sides and its head, the mattress between them. Bare, it is striped ticking
with an old dark stain spread over its head end, the pillow lying in the stain and something
glinting under the pillow's edge; made with the clean sheet, the sheet is tucked over it all
and the pillow lies on clean linen, the key of room 304 showing under its edge. The moon comes
from the boarded window on the right.

States: bed "bare" / "made"; key (under the made bed's pillow). The background: made, the key
taken.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import BRASS, INK, SHEET, mix, tone
from ..sizes import CLOSEUP
from ..style import form
from ..svg import Picture, group, line, path, rect
from ..things.keys import key
from ..things.tags import tag
from ..things.tools import glint
from ..ui.frames import closeup_frame
from . import floor04
from .bg_game04_03 import STAIN, TICKING

LIGHT = Light(source=(760, -80), colour=floor04.MOON, reach=1000, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

MATTRESS = (96, 106, 488, 574)
PILLOW = (256, 122, 168, 100)
KEY = (300, 246, 64)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def frame_rails(pic: Picture):
    w, h = CLOSEUP
    rail = tone("#9aa6a8")
    out = group(rect(0, 0, w, h, fill=floor04.LINO.shadow))
    out.add(rect(0, 0, w, h, fill=linear(pic, 0, 0, w, 0, [(0, INK, 0.5), (1, INK, 0.1)])))
    for rx in (70, 590):
        out.add(form(pic, rect(rx, 30, 20, 650, r=8), rail, light=lit(rx, 300), shadow=5,
                     highlight=2))
    out.add(form(pic, rect(60, 44, 540, 22, r=10), rail, light=lit(330, 44), shadow=5, highlight=2))
    return out


def pillow(pic: Picture, cloth):
    x, y, w, h = PILLOW
    d = (f"M{x + 12} {y + 8} Q{x + w / 2} {y - 6} {x + w - 12} {y + 8} Q{x + w + 6} {y + h / 2} "
         f"{x + w - 12} {y + h - 6} Q{x + w / 2} {y + h + 8} {x + 12} {y + h - 6} "
         f"Q{x - 6} {y + h / 2} {x + 12} {y + 8} Z")
    out = group(path(d, fill=INK, opacity=0.35, transform="translate(-8 10)"))
    out.add(form(pic, path(d), cloth, light=lit(x + w, y), shadow=12, highlight=3))
    out.add(path(f"M{x + 30} {y + h * 0.45} Q{x + w / 2} {y + h * 0.62} {x + w - 30} {y + h * 0.45}",
                 fill="none", stroke=cloth.shadow, stroke_width=3, opacity=0.7))
    return out


def bare(pic: Picture):
    x, y, w, h = MATTRESS
    out = group(form(pic, rect(x, y, w, h, r=14), TICKING, light=lit(x + w, y), shadow=10,
                     highlight=3))
    stripes = group(stroke=TICKING.shadow, stroke_width=4, opacity=0.5)
    for k in range(1, 16):
        sx = x + w * k / 16
        stripes.add(line(sx, y + 6, sx, y + h - 6))
    out.add(stripes)
    for bx in range(3):
        for by in range(4):
            cx, cy = x + w * (0.22 + bx * 0.28), y + h * (0.2 + by * 0.22)
            out.add(path(blob(rng(f"tuft{bx}{by}"), cx, cy, 5, 4), fill=TICKING.shadow))
    r = rng("stain-above")
    sx, sy = x + w * 0.48, y + h * 0.3
    out.add(path(blob(r, sx, sy, 200, 150, corners=16, rough=0.28), fill=STAIN, opacity=0.92))
    out.add(path(blob(r, sx - 60, sy + 150, 90, 70, corners=12, rough=0.35), fill=STAIN, opacity=0.85))
    out.add(path(blob(r, sx + 20, sy + 40, 230, 180, corners=16, rough=0.25),
                 fill=mix(STAIN, TICKING.base, 0.6), opacity=0.35))
    out.add(pillow(pic, tone(mix(SHEET.base, "#8d8a7c", 0.35))))
    gx, gy = PILLOW[0] + PILLOW[2] * 0.45, PILLOW[1] + PILLOW[3] + 4
    out.add(glint(gx, gy, 26, opacity=0.95))
    out.add(rect(gx - 8, gy - 3, 16, 6, r=3, fill=BRASS.light, opacity=0.8))
    return out


def made(pic: Picture, with_key: bool):
    x, y, w, h = MATTRESS
    out = group(form(pic, rect(x - 6, y - 4, w + 12, h + 10, r=16), SHEET, light=lit(x + w, y),
                     shadow=12, highlight=3))
    r = rng("made-sheet")
    for k in range(6):
        fx = x + r.uniform(40, w - 40)
        fy = y + r.uniform(h * 0.35, h - 40)
        out.add(path(f"M{fx} {fy} q{r.uniform(30, 70)} {r.uniform(-20, 20)} {r.uniform(80, 140)} "
                     f"{r.uniform(-10, 30)}", fill="none", stroke=SHEET.shadow, stroke_width=3,
                     opacity=0.6, stroke_linecap="round"))
    out.add(rect(x - 6, y + h - 40, w + 12, 46, r=12, fill=SHEET.shadow, opacity=0.35))
    if with_key:
        kx, ky, length = KEY
        out.add(tag(pic, kx + 30, ky - 4, 30, 40, angle=-78, string=(kx + 8, ky), light=lit(kx, ky),
                    weight=2))
        out.add(group(stroke_text("304", 0, 0, 11, colour=INK, weight=2),
                      transform=f"translate({kx + 44} {ky + 20}) rotate(-78)"))
        out.add(key(pic, kx, ky, length, angle=-24, kind="bit", light=lit(kx, ky), line=2))
    out.add(pillow(pic, SHEET))
    return out


def scene(pic: Picture, bed: str = "made", key_there: bool = False):
    return group(frame_rails(pic), bare(pic) if bed == "bare" else made(pic, key_there))


def frame(pic: Picture):
    return closeup_frame(pic)
