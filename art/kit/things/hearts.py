"""The hearts of the story: a heart carved in wood by a child, its metal twin of brass and
steel plates, and the brass capsule the metal one holds. Each is drawn in a box of `size`
px round its centre; a heart's vessels rise at its top."""
from __future__ import annotations

from ..palette import BRASS, CHROME, INK, STEEL, Tone, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, path, rect, rotate

CARVED = tone("#a77a4f")            # the wooden heart's pale wood, oiled by small hands
HEART_METAL = BRASS

# The heart's outline in a 100 x 100 box: its body, leaning a little, and three vessels.
_BODY = ("M50 96 C24 84 9 62 14 42 C18 28 32 24 44 30 C50 24 62 22 71 26 C86 33 91 52 83 67 "
         "C76 81 63 90 50 96 Z")
_AORTA = ("M43 31 C40 18 44 8 56 7 C66 6 71 13 70 24 L62 26 C62 18 60 15 56 15 C51 15 50 20 "
          "52 30 Z")
_PULMONARY = "M57 32 L69 15 L77 20 L66 36 Z"
_VEIN = "M24 34 L21 16 L30 15 L33 31 Z"


def _scaled(cx: float, cy: float, size: float) -> str:
    k = size / 100
    return f"translate({cx - size / 2:.2f} {cy - size / 2:.2f}) scale({k:.4f})"


def wooden_heart(pic: Picture, cx: float, cy: float, size: float, side: str = "front",
                 wood: Tone = CARVED, light=TOP_LEFT, weight: float = LINE) -> El:
    """The carved heart, "front" (its chambers cut in as grooves) or "back" (flat and smooth,
    where the carving of its words lies: a label goes over it)."""
    if side not in ("front", "back"):
        raise ValueError(f"the heart's side is 'front' or 'back', not {side!r}")
    k = size / 100
    shape = group(transform=_scaled(cx, cy, size))
    parts = (_VEIN, _PULMONARY, _AORTA, _BODY) if side == "front" else (_AORTA, _BODY)
    for d in parts:
        shape.add(form(pic, path(d), wood, light=light, shadow=5, highlight=2.5,
                       line=weight / k))
    grain = group(fill="none", stroke=wood.shadow, stroke_width=1.2 / k, opacity=0.5,
                  transform=_scaled(cx, cy, size))
    for j, y in enumerate((46, 58, 70, 82)):
        grain.add(path(f"M{22 + j * 4} {y} q{14} {-5 - j} {28} 0 t{26 - j * 4} {2}"))
    out = group(shape, grain)
    if side == "front":
        cuts = group(fill="none", stroke=wood.shadow, stroke_width=2.6 / k, stroke_linecap="round",
                     transform=_scaled(cx, cy, size))
        cuts.add(path("M50 38 C46 52 48 70 56 86"))
        cuts.add(path("M36 46 C40 56 42 64 40 74"))
        out.add(cuts)
    return out


def metal_heart(pic: Picture, cx: float, cy: float, size: float, opened: bool = False,
                metal: Tone = HEART_METAL, light=TOP_LEFT, weight: float = LINE) -> El:
    """The heart of brass and steel plates, riveted, a little glass window on its works;
    `opened`: its front plate swung aside on its hinge and the hollow inside empty."""
    k = size / 100
    out = group(transform=_scaled(cx, cy, size))
    for d in (_VEIN, _PULMONARY, _AORTA):
        out.add(form(pic, path(d), STEEL, light=light, shadow=4, highlight=2, line=weight / k))
    out.add(form(pic, path(_BODY), metal, light=light, shadow=6, highlight=3, line=weight / k))
    seams = group(fill="none", stroke=metal.shadow, stroke_width=2.2 / k)
    seams.add(path("M50 30 C46 50 48 72 52 94"))
    seams.add(path("M16 50 C34 56 64 56 86 52"))
    out.add(seams)
    for rx, ry in ((24, 46), (40, 36), (62, 32), (78, 44), (26, 70), (74, 70), (50, 88)):
        out.add(circle(rx, ry, 2.2, fill=metal.light, **ink(1.2 / k)))
    if opened:
        out.add(path("M28 48 C30 40 44 38 50 44 C58 38 72 40 74 50 C74 64 62 76 50 82 C38 76 "
                     "28 64 28 48 Z", fill=INK))
        out.add(path("M30 50 C34 44 44 44 48 48", fill="none", stroke=metal.shadow,
                     stroke_width=2.5 / k))
        out.add(group(form(pic, path("M74 50 C80 40 96 42 98 56 C99 70 88 80 78 82 C82 72 80 "
                                     "60 74 50 Z"), metal, light=light, shadow=4, highlight=2,
                           line=weight / k)))
    else:
        out.add(circle(52, 62, 11, fill="#1d2226", **ink(weight / k)))
        for a in (0, 60, 120):
            out.add(line(52, 62, 52, 53, stroke=BRASS.light, stroke_width=2 / k,
                         transform=rotate(a, 52, 62)))
        out.add(circle(52, 62, 3, fill=BRASS.light))
        out.add(path("M45 55 q4 -3 8 -2", fill="none", stroke="#ffffff", stroke_width=1.5 / k,
                     opacity=0.5))
    return out


def brass_capsule(pic: Picture, cx: float, cy: float, length: float, angle: float = 0,
                  metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A brass capsule `length` px long centred on (cx, cy), turned by `angle`: a rounded
    cylinder with a knurled screw cap at one end."""
    r = length * 0.2
    x0 = cx - length / 2
    out = group(transform=rotate(angle, cx, cy))
    out.add(form(pic, rect(x0, cy - r, length * 0.74, r * 2, r=r), metal, light=light,
                 shadow=max(2, r * 0.3), highlight=1.5, line=weight))
    cap = rect(x0 + length * 0.7, cy - r * 1.08, length * 0.3, r * 2.16, r=r * 0.5)
    out.add(form(pic, cap, CHROME, light=light, shadow=max(2, r * 0.25), highlight=1.5,
                 line=weight))
    for k in range(1, 6):
        gx = x0 + length * (0.7 + 0.05 * k)
        out.add(line(gx, cy - r * 0.95, gx, cy + r * 0.95, stroke=CHROME.shadow,
                     stroke_width=max(1, r * 0.1)))
    out.add(line(x0 + length * 0.66, cy - r, x0 + length * 0.66, cy + r, stroke=INK,
                 stroke_width=max(1, weight * 0.6)))
    out.add(rect(x0 + r * 0.6, cy - r * 0.7, length * 0.5, r * 0.3, r=r * 0.15, fill="#ffffff",
                 opacity=0.35))
    return out
