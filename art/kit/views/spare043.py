"""spare043, the stair handrail (a close-up popup of bg_game04_01): the varnished wooden rail
running across on its steel posts over the dark of the stairwell, and over a long stretch of it
a black crust, thick and cracked. Scraped off, the crust leaves four shapes cut into the wood,
left to right a hexagon, a triangle, a square and a pentagon, a few black flakes still round
them. The landing's tube lights it from above.

States: crust (over the carvings). The background: scraped.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, crack, rng
from ..paint import linear
from ..palette import INK, STEEL, mix
from ..sizes import CLOSEUP
from ..style import form
from ..svg import El, Picture, group, path, polyline, rect, url
from ..things.symbols import symbol
from ..ui.frames import closeup_frame
from . import floor04
from .bg_game04_01 import CRUST_BLACK

LIGHT = Light(source=(300, -220), colour=floor04.TUBE, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

RAIL = (0, 262, 680, 150)              # the rail's face
CRUST = (60, 240, 560, 200)
CARVINGS = (("hexagon", 150), ("triangle", 270), ("square", 400), ("pentagon", 530))


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def well(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor04.WALL.shadow),
                                                                (0.5, floor04.DADO.shadow), (1, INK)])))
    for px in (110, 340, 570):
        out.add(form(pic, rect(px - 9, RAIL[1] + RAIL[3] - 10, 18, h), STEEL, light=lit(px, 500),
                     shadow=4, highlight=1.5))
    return out


def rail(pic: Picture):
    x, y, w, h = RAIL
    wood = floor04.RAIL
    out = group(rect(x, y + h - 6, w, 26, fill=INK, opacity=0.5))
    out.add(form(pic, rect(x - 10, y, w + 20, h, r=h * 0.45), wood, light=lit(340, y), shadow=22,
                 highlight=6))
    grain = group(fill="none", stroke=wood.shadow, stroke_width=2, opacity=0.6)
    r = rng("rail-grain")
    for k in range(7):
        gy = y + h * (0.18 + k * 0.11)
        grain.add(path(f"M{x} {gy} C{w * 0.3} {gy + r.uniform(-6, 6)} {w * 0.6} {gy + r.uniform(-8, 8)} "
                       f"{w} {gy + r.uniform(-4, 4)}"))
    out.add(grain)
    out.add(rect(x, y + 10, w, 8, fill=wood.light, opacity=0.35))
    return out


def carvings(pic: Picture):
    """The four shapes cut into the rail's face: a dark groove, its lower lip catching the
    light, black flakes of the crust still caught round them."""
    y = RAIL[1] + RAIL[3] / 2
    out = group()
    for mark, cx in CARVINGS:
        out.add(symbol(mark, cx, y + 3, 52, colour=floor04.RAIL.light, weight=9))
        out.add(symbol(mark, cx, y, 52, colour=mix(floor04.RAIL.shadow, INK, 0.6), weight=8))
    r = rng("flakes")
    for _ in range(26):
        fx, fy = r.uniform(70, 610), r.uniform(RAIL[1] + 10, RAIL[1] + RAIL[3] - 10)
        out.add(path(blob(r, fx, fy, r.uniform(2, 6), r.uniform(2, 4), jagged=True), fill=CRUST_BLACK,
                     opacity=0.9))
    return out


def crust(pic: Picture):
    """The black crust over the stretch of rail, thick, lumpy and cracked."""
    x, y, w, h = CRUST
    r = rng("crust-close")
    # Lumps kept inside the picture's rectangle, so no edge of it shows a cut.
    lumps = []
    for k in range(14):
        cx = x + 70 + k * (w - 140) / 13 + r.uniform(-8, 8)
        cy = y + h / 2 + r.uniform(-10, 10)
        lumps.append(str(blob(r, cx, cy, r.uniform(42, 54), r.uniform(62, 76), corners=12, rough=0.2)))
    out = group(*[path(d, fill=CRUST_BLACK) for d in lumps])
    clip = pic.define_new("clip", lambda i: El("clipPath", *[path(d) for d in lumps], id=i))
    texture = group(clip_path=url(clip))
    texture.add(*[path(blob(r, x + r.uniform(60, w - 60), y + r.uniform(40, h - 40),
                            r.uniform(10, 26), r.uniform(6, 16)), fill=mix(CRUST_BLACK, "#4a2a20", 0.4),
                       opacity=0.8) for _ in range(16)])
    for _ in range(9):
        pts = crack(r, x + r.uniform(60, w - 60), y + r.uniform(40, h - 40), r.uniform(40, 90),
                    r.uniform(0, 360), steps=5)
        texture.add(polyline(pts, fill="none", stroke="#5a3a2e", stroke_width=1.6, opacity=0.7))
    texture.add(path(f"M{x + 60} {y + 56} q{w * 0.4} -16 {w - 120} 4", fill="none", stroke="#6a4a3e",
                     stroke_width=3, opacity=0.5))
    out.add(texture)
    return out


def scene(pic: Picture, crust_there: bool = False):
    return group(well(pic), rail(pic), carvings(pic), crust(pic) if crust_there else None)


def frame(pic: Picture):
    return closeup_frame(pic)
