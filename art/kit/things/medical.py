"""Small things of the wards and the theatre: a training mannequin's arm with its wristband, a
bag of old transfusion blood, a glass fuse, an ultraviolet penlight. Each is drawn level and
turned by `angle` about its start, like kit.key, the light turned back with it."""
from __future__ import annotations

import math

from ..glyphs import stroke_text, stroke_width_of
from ..palette import BLOOD, CHROME, GLASS, INK, PAPER, STEEL, Tone, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import (El, PathData, Picture, circle, ellipse, group, line, path, polygon, rect,
                   rotate)

MANNEQUIN = tone("#c9b7a4")         # the training arm's vinyl, yellowed
WRISTBAND = tone("#e4e0d2")
BAG = tone("#c5ccc9")               # the bag's clouded plastic
PENLIGHT = tone("#3b3f5a")
UV_LENS = "#7d6cff"


def _turned(light, angle: float) -> tuple[float, float]:
    a = math.radians(-angle)
    return (light[0] * math.cos(a) - light[1] * math.sin(a),
            light[0] * math.sin(a) + light[1] * math.cos(a))


def mannequin_arm(pic: Picture, x: float, y: float, length: float, angle: float = 0,
                  band: str | None = None, skin: Tone = MANNEQUIN, light=TOP_LEFT,
                  weight: float = LINE) -> El:
    """A mannequin's forearm and hand from its cut end at (x, y) to its fingertips: the
    smooth moulded vinyl, the joint's socket at the cut end, the fingers together, and a
    wristband (its figures `band`, drawn as strokes, or blank when None)."""
    s = length / 100
    lit = _turned(light, angle)
    t = 9.5 * s                         # half the forearm's thickness at the elbow
    arm = (PathData().M(x, y - t).C(x + 30 * s, y - t * 1.02, x + 50 * s, y - t * 0.72,
                                    x + 62 * s, y - t * 0.62)
           # The thumb, standing off the back of the hand.
           .C(x + 66 * s, y - t * 0.7, x + 70 * s, y - t * 1.25, x + 76 * s, y - t * 1.3)
           .C(x + 80 * s, y - t * 1.32, x + 81 * s, y - t * 1.05, x + 78 * s, y - t * 0.8)
           # The fingers together, rounded at their tips.
           .C(x + 86 * s, y - t * 0.86, x + 94 * s, y - t * 0.8, x + 98 * s, y - t * 0.45)
           .Q(x + 101 * s, y, x + 98 * s, y + t * 0.35)
           .C(x + 92 * s, y + t * 0.78, x + 78 * s, y + t * 0.86, x + 64 * s, y + t * 0.62)
           .C(x + 50 * s, y + t * 0.72, x + 30 * s, y + t * 1.02, x, y + t).Z())
    out = group(form(pic, path(arm), skin, light=lit, shadow=2.5 * s + 1, highlight=1.5,
                     line=weight), transform=rotate(angle, x, y))
    # The fingers' grooves, the socket at the cut.
    for k in (-0.32, 0.02, 0.34):
        out.add(line(x + 86 * s, y + t * k, x + 97 * s, y + t * k * 0.7, stroke=skin.shadow,
                     stroke_width=max(0.8, 0.8 * s)))
    out.add(ellipse(x + 1.5 * s, y, 2.2 * s, t * 0.9, fill=skin.shadow, **ink(weight * 0.8)))
    out.add(circle(x + 1.5 * s, y, t * 0.35, fill=INK, opacity=0.7))
    bx, bw = x + 52 * s, 8 * s
    out.add(form(pic, rect(bx, y - t * 0.82, bw, t * 1.64, r=1.5 * s), WRISTBAND, light=lit,
                 shadow=1.2 * s, highlight=0.8, line=weight * 0.8))
    if band:
        h = t * 0.5
        text = stroke_text(band, 0, 0, h, colour=INK, weight=max(0.8, h / 7))
        # Read across the band: turned upright on it.
        wide = stroke_width_of(band, h)
        out.add(group(text, transform=f"translate({bx + bw / 2 - h / 2:.2f} "
                                        f"{y + wide / 2:.2f}) rotate(-90)"))
    return out


def blood_bag(pic: Picture, x: float, y: float, w: float, h: float, bag: Tone = BAG,
              blood: Tone = BLOOD, light=TOP_LEFT, weight: float = LINE) -> El:
    """A transfusion bag hanging or lying in the rectangle: its clouded plastic, the blood
    gone dark in it, the port at the top, a blank label."""
    r = min(w, h) * 0.12
    body = rect(x, y + h * 0.12, w, h * 0.88, r=r)
    out = group(form(pic, body, bag, light=light, shadow=max(2, w * 0.05), highlight=1.5,
                     line=weight))
    out.add(rect(x + w * 0.08, y + h * 0.22, w * 0.84, h * 0.72, r=r * 0.8, fill=blood.base))
    out.add(rect(x + w * 0.08, y + h * 0.22, w * 0.84, h * 0.1, fill=blood.shadow, opacity=0.6))
    out.add(rect(x + w * 0.2, y + h * 0.42, w * 0.6, h * 0.26, r=2, fill=PAPER.base,
                 opacity=0.85, **ink(weight * 0.6)))
    for k in range(3):
        ly = y + h * (0.48 + k * 0.065)
        out.add(line(x + w * 0.26, ly, x + w * (0.7 - k * 0.12), ly, stroke="#55504a",
                     stroke_width=max(1, h * 0.012)))
    out.add(form(pic, rect(x + w * 0.4, y, w * 0.2, h * 0.14, r=2), bag, light=light, shadow=1.5,
                 highlight=1, line=weight * 0.8))
    out.add(circle(x + w * 0.2, y + h * 0.18, max(1.5, w * 0.05), fill="none",
                   **ink(weight * 0.7)))
    out.add(rect(x + w * 0.12, y + h * 0.26, w * 0.12, h * 0.5, fill="#ffffff", opacity=0.12))
    return out


def fuse(pic: Picture, x: float, y: float, length: float, angle: float = 0,
         light=TOP_LEFT, weight: float = LINE) -> El:
    """A glass cartridge fuse from (x, y): metal caps at both ends, the wire inside."""
    s = length / 100
    lit = _turned(light, angle)
    r = 13 * s
    out = group(transform=rotate(angle, x, y))
    out.add(rect(x + 18 * s, y - r * 0.85, 64 * s, r * 1.7, fill=GLASS.light, opacity=0.5))
    out.add(path(f"M{x + 18 * s} {y} q{16 * s} {-r * 0.5} {32 * s} 0 t{32 * s} 0", fill="none",
                 stroke="#6b6f75", stroke_width=max(1, 1.2 * s)))
    out.add(rect(x + 18 * s, y - r * 0.85, 64 * s, r * 1.7, fill="none", **ink(weight)))
    out.add(rect(x + 22 * s, y - r * 0.6, 56 * s, r * 0.3, fill="#ffffff", opacity=0.45))
    for cx in (x, x + 80 * s):
        out.add(form(pic, rect(cx, y - r, 20 * s, r * 2, r=3 * s), CHROME, light=lit,
                     shadow=2 * s + 1, highlight=1, line=weight))
        out.add(line(cx + 4 * s, y - r, cx + 4 * s, y + r, stroke=CHROME.shadow,
                     stroke_width=max(1, s)))
    return out


def penlight(pic: Picture, x: float, y: float, length: float, angle: float = 0,
             body: Tone = PENLIGHT, lit_lens: bool = False, light=TOP_LEFT,
             weight: float = LINE) -> El:
    """A penlight from its tail cap at (x, y) to its lens: the barrel, a pocket clip, the
    switch and the violet lens of an ultraviolet light."""
    s = length / 100
    lit = _turned(light, angle)
    r = 5.5 * s
    out = group(transform=rotate(angle, x, y))
    out.add(form(pic, rect(x, y - r, 86 * s, r * 2, r=r * 0.6), body, light=lit,
                 shadow=1.5 * s + 1, highlight=1, line=weight))
    out.add(form(pic, polygon([(x + 84 * s, y - r), (x + 97 * s, y - r * 1.35),
                               (x + 97 * s, y + r * 1.35), (x + 84 * s, y + r)]), STEEL,
                 light=lit, shadow=1.5 * s, highlight=1, line=weight))
    out.add(rect(x + 97 * s, y - r * 1.25, 3 * s, r * 2.5, fill=UV_LENS, **ink(weight * 0.8)))
    if lit_lens:
        out.add(circle(x + 100 * s, y, r * 1.6, fill=UV_LENS, opacity=0.35))
    out.add(form(pic, rect(x + 10 * s, y - r - 2.4 * s, 34 * s, 2.4 * s, r=1), CHROME,
                 light=lit, shadow=0.8, highlight=0.6, line=weight * 0.7))
    out.add(form(pic, rect(x + 56 * s, y - r * 0.9, 8 * s, r * 0.6, r=1), CHROME, light=lit,
                 shadow=0.8, highlight=0.6, line=weight * 0.7))
    for k in range(4):
        gx = x + (3 + k * 2) * s
        out.add(line(gx, y - r * 0.8, gx, y + r * 0.8, stroke=body.shadow,
                     stroke_width=max(0.8, 0.8 * s)))
    return out
