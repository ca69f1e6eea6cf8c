"""A child's letter: the envelope it is folded into, a crayon heart on its flap, and the sheet
opened out, a big crayon heart in its lower half. Its words are never drawn: the sheet's upper
half stays plain for the label that carries them."""
from __future__ import annotations

from ..noise import rng
from ..palette import PAPER, Tone, tone
from ..pictograms import pictogram
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, path, rect

LETTER_PAPER = tone("#d2cbb4", shadow=0.3)
CRAYON_RED = "#b3312c"


def crayon_heart(cx: float, cy: float, size: float, seed: int | str = "crayon",
                 colour: str = CRAYON_RED) -> El:
    """A heart drawn by a child in crayon, `size` px across: the outline gone over twice,
    the inside coloured in with strokes that do not quite keep to it."""
    r = rng(seed)
    width = max(1.5, size * 0.035)
    out = group(stroke=colour, fill="none", stroke_linecap="round", stroke_linejoin="round")
    fill = group(opacity=0.7, stroke_width=max(1.2, size * 0.028))
    for k in range(11):
        t = (k + 0.5) / 11
        sy = cy - size * 0.3 + t * size * 0.68
        half = size * (0.46 - 0.42 * max(0.0, t - 0.35) / 0.65) * (0.8 if t < 0.12 else 1)
        fill.add(line(cx - half + r.uniform(-2, 3), sy + r.uniform(-2, 2),
                      cx + half + r.uniform(-3, 2), sy + r.uniform(-3, 3)))
    out.add(fill)
    for k in range(2):
        heart = pictogram("heart", cx + r.uniform(-1.5, 1.5), cy + r.uniform(-1.5, 1.5),
                          size * (1 - 0.04 * k), fill="none")
        heart.set(stroke_width=width * (1 - 0.3 * k), opacity=0.95 - 0.3 * k)
        out.add(heart)
    return out


def envelope(pic: Picture, x: float, y: float, w: float, h: float, paper: Tone = PAPER,
             light=TOP_LEFT, weight: float = LINE) -> El:
    """An envelope lying on its face in the rectangle, its flap shut and a crayon heart drawn
    where the flap meets."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.03), paper, light=light,
                     shadow=max(2, w * 0.02), highlight=1.5, line=weight))
    crease = dict(fill="none", stroke=paper.shadow, stroke_width=max(1, weight * 0.6),
                  stroke_linejoin="round")
    out.add(path(f"M{x + 2} {y + h - 2} L{x + w * 0.42} {y + h * 0.55} M{x + w - 2} {y + h - 2} "
                 f"L{x + w * 0.58} {y + h * 0.55}", **crease))
    flap = path(f"M{x} {y + 1} L{x + w * 0.5} {y + h * 0.62} L{x + w} {y + 1} Z")
    out.add(form(pic, flap, paper, light=light, shadow=max(1.5, w * 0.012), highlight=1,
                 line=None))
    out.add(path(f"M{x + 1} {y + 1} L{x + w * 0.5} {y + h * 0.62} L{x + w - 1} {y + 1}",
                 fill="none", **ink(weight * 0.8)))
    out.add(crayon_heart(x + w * 0.5, y + h * 0.6, min(w, h) * 0.3, seed="envelope"))
    return out


def letter_sheet(pic: Picture, x: float, y: float, w: float, h: float,
                 paper: Tone = LETTER_PAPER, light=TOP_LEFT, weight: float = LINE) -> El:
    """The letter opened out in the rectangle: the creases of its folds, a big crayon heart in
    its lower half; its upper half plain, where its words are laid."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.01), paper, light=light,
                     shadow=max(2, w * 0.02), highlight=1.5, line=weight))
    for t in (1 / 3, 2 / 3):
        cy = y + h * t
        out.add(line(x + 2, cy, x + w - 2, cy, stroke=paper.shadow,
                     stroke_width=max(1, weight * 0.5), opacity=0.8))
        out.add(line(x + 2, cy + 1.5, x + w - 2, cy + 1.5, stroke=paper.light,
                     stroke_width=max(1, weight * 0.4), opacity=0.7))
    out.add(crayon_heart(x + w / 2, y + h * 0.76, min(w, h) * 0.42, seed="letter"))
    return out
