"""Elein's letter: the envelope it is folded into, a crayon heart on its flap, and the sheet
opened out, a big crayon heart in its lower half. Its words are never drawn: the sheet's upper
half stays plain for the label that carries them."""
from __future__ import annotations

import math

from ..noise import rng
from ..palette import BRASS, PAPER, SIGNAL, Tone, tone
from ..pictograms import pictogram
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, group, line, path, polyline, rect, rotate, url

LETTER_PAPER = tone("#d2cbb4", shadow=0.3)
CRAYON_RED = SIGNAL.base
CRAYON_YELLOW = BRASS.light
CRAYON_BLUE = "#4f6f9a"


def crayon_heart(pic: Picture, cx: float, cy: float, size: float, seed: int | str = "crayon",
                 colour: str = CRAYON_RED) -> El:
    """A heart drawn by a child in crayon, `size` px across: the inside coloured in with
    slanting back-and-forth strokes that stray a little over the line, the outline gone over
    twice."""
    r = rng(seed)
    width = max(1.5, size * 0.035)
    edge = pictogram("heart", cx, cy, size * 1.08)
    clip = pic.define_new("clip", lambda i: El("clipPath", edge, id=i))
    scribble = PathData().M(cx - size * 0.6, cy - size * 0.5)
    steps = 16
    for k in range(steps):
        sx = cx - size * 0.6 + size * 1.2 * (k + 0.5) / steps
        scribble.L(sx + r.uniform(-2, 2), cy + size * 0.5 if k % 2 == 0 else cy - size * 0.5)
    out = group(stroke=colour, fill="none", stroke_linecap="round", stroke_linejoin="round")
    out.add(group(path(scribble, stroke_width=max(1.5, size * 0.05), opacity=0.6,
                       transform=rotate(28, cx, cy)), clip_path=url(clip)))
    for k in range(2):
        heart = pictogram("heart", cx + r.uniform(-1.5, 1.5), cy + r.uniform(-1.5, 1.5),
                          size * (1 - 0.04 * k), fill="none")
        heart.set(stroke_width=width * (1 - 0.3 * k), opacity=0.95 - 0.3 * k)
        out.add(heart)
    return out


def crayon_star(cx: float, cy: float, size: float, colour: str) -> El:
    """A little five-pointed star scribbled in crayon beside the heart."""
    points = []
    for k in range(6):
        a = math.radians(-90 + k * 144)
        points.append((cx + math.cos(a) * size / 2, cy + math.sin(a) * size / 2))
    return polyline(points, fill="none", stroke=colour, stroke_width=max(1.5, size * 0.08),
                    stroke_linecap="round", stroke_linejoin="round", opacity=0.85)


def envelope(pic: Picture, x: float, y: float, w: float, h: float, angle: float = 0,
             paper: Tone = PAPER, light=TOP_LEFT, weight: float = LINE) -> El:
    """An envelope lying on its face in the rectangle, turned by `angle` about its middle, its
    flap shut and a crayon heart drawn where the flap meets."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.03), paper, light=light,
                     shadow=max(2, w * 0.02), highlight=1.5, line=weight),
                transform=rotate(angle, x + w / 2, y + h / 2) if angle else None)
    crease = dict(fill="none", stroke=paper.shadow, stroke_width=max(1, weight * 0.6),
                  stroke_linejoin="round")
    out.add(path(f"M{x + 2} {y + h - 2} L{x + w * 0.42} {y + h * 0.55} M{x + w - 2} {y + h - 2} "
                 f"L{x + w * 0.58} {y + h * 0.55}", **crease))
    flap = path(f"M{x} {y + 1} L{x + w * 0.5} {y + h * 0.62} L{x + w} {y + 1} Z")
    out.add(form(pic, flap, paper, light=light, shadow=max(1.5, w * 0.012), highlight=1,
                 line=None))
    out.add(path(f"M{x + 1} {y + 1} L{x + w * 0.5} {y + h * 0.62} L{x + w - 1} {y + 1}",
                 fill="none", **ink(weight * 0.8)))
    out.add(crayon_heart(pic, x + w * 0.5, y + h * 0.6, min(w, h) * 0.36, seed="envelope"))
    return out


def letter_sheet(pic: Picture, x: float, y: float, w: float, h: float,
                 paper: Tone = LETTER_PAPER, light=TOP_LEFT, weight: float = LINE) -> El:
    """The letter opened out in the rectangle: the crease of its fold, a big crayon heart and
    a few crayon stars in its lower half; its upper half plain, where its words are laid."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.01), paper, light=light,
                     shadow=max(2, w * 0.02), highlight=1.5, line=weight))
    # Folded once across the middle, to fit its envelope: the crease under the words.
    cy = y + h / 2
    out.add(line(x + 2, cy, x + w - 2, cy, stroke=paper.shadow, stroke_width=max(1, weight * 0.5),
                 opacity=0.8))
    out.add(line(x + 2, cy + 1.5, x + w - 2, cy + 1.5, stroke=paper.light,
                 stroke_width=max(1, weight * 0.4), opacity=0.7))
    out.add(crayon_heart(pic, x + w / 2, y + h * 0.74, min(w, h) * 0.5, seed="letter"))
    for fx, fy, size, colour in ((0.16, 0.66, 0.1, CRAYON_YELLOW), (0.84, 0.62, 0.08, CRAYON_BLUE),
                                 (0.8, 0.9, 0.1, CRAYON_YELLOW), (0.18, 0.9, 0.07, CRAYON_BLUE)):
        out.add(crayon_star(x + w * fx, y + h * fy, w * size, colour))
    return out
