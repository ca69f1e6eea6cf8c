"""Books: a row of spines standing on a shelf, a pile lying flat, one book lying closed seen
from above. Titles are never drawn: spines carry bands and blank labels."""
from __future__ import annotations

from ..noise import rng
from ..palette import BRASS, INK, PAPER, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, path, polygon, rect

BINDINGS = tuple(tone(mix(c, "#1d2430", 0.3), light=0.18) for c in (
    "#6e3530", "#3f5a4c", "#3d4a66", "#7a6340", "#5a3f55", "#4d5b5e", "#8a7a5a", "#2f3b46"))


def _binding(r) -> Tone:
    return BINDINGS[r.randrange(len(BINDINGS))]


def spine(pic: Picture, x: float, y: float, w: float, h: float, cover: Tone,
          light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """One book standing on its foot at the bottom of (x, y, w, h), its spine to the eye:
    two gilt bands and a blank label."""
    out = group(form(pic, rect(x, y, w, h, r=min(2, w * 0.1)), cover, light=light,
                     shadow=max(1.5, w * 0.18), highlight=1, line=weight))
    for by in (y + h * 0.1, y + h * 0.86):
        out.add(rect(x + 1, by, w - 2, max(1.5, h * 0.025), fill=BRASS.shadow, opacity=0.8))
    if w > 9:
        out.add(rect(x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.16, fill=PAPER.shadow,
                     opacity=0.7))
    return out


def book_row(pic: Picture, x: float, base: float, w: float, tallest: float,
             seed: int | str = 1, gap: tuple[float, float] | None = None, light=TOP_LEFT,
             weight: float = LINE_FINE) -> El:
    """A row of books standing on a board from x to x + w at height `base`, none taller than
    `tallest`; `gap` (from, to) leaves that stretch empty, a book's space missing. Now and
    then a book leans on its neighbour."""
    r = rng(seed)
    out = group()
    bx = x
    while bx < x + w - 4:
        bw = r.uniform(tallest * 0.1, tallest * 0.2)
        if bx + bw > x + w:
            bw = x + w - bx
        if gap and bx + bw > gap[0] and bx < gap[1]:
            bx = gap[1]
            continue
        bh = tallest * r.uniform(0.72, 1.0)
        out.add(spine(pic, bx, base - bh, bw, bh, _binding(r), light=light, weight=weight))
        bx += bw + r.uniform(0, 1.5)
    return out


def book_pile(pic: Picture, cx: float, base: float, count: int, w: float, thick: float,
              seed: int | str = 1, light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """`count` books lying one on another, their spines to the eye, the pile standing on
    `base` round cx: each a little askew, the top one's cover showing."""
    r = rng(seed)
    out = group()
    y = base
    for k in range(count):
        bw = w * r.uniform(0.82, 1.0)
        shift = r.uniform(-w * 0.07, w * 0.07)
        x = cx - bw / 2 + shift
        cover = _binding(r)
        out.add(form(pic, rect(x, y - thick, bw, thick, r=1.5), cover, light=light,
                     shadow=max(1.5, thick * 0.2), highlight=1, line=weight))
        out.add(rect(x + bw * 0.12, y - thick * 0.7, bw * 0.2, thick * 0.4, fill=BRASS.shadow,
                     opacity=0.7))
        if k == count - 1:
            top = [(x + 3, y - thick), (x + bw * 0.06 + 3, y - thick - thick * 0.7),
                   (x + bw * 0.94 - 3, y - thick - thick * 0.7), (x + bw - 3, y - thick)]
            out.add(polygon(top, fill=cover.light, **ink(weight)))
        y -= thick
    return out


def book_lying(pic: Picture, x: float, y: float, w: float, h: float, cover: Tone,
               light=TOP_LEFT, weight: float = LINE) -> El:
    """A closed book lying flat in the rectangle, seen from above and in front: its cover
    (the upper 70 %) and its pages' edge below, the spine at the left."""
    t = h * 0.7
    out = group(form(pic, polygon([(x, y + h), (x + w, y + h), (x + w, y + t),
                                   (x, y + t)]), PAPER, light=light, shadow=1.5,
                     highlight=1, line=weight))
    for k in range(1, 3):
        ly = y + t + (h - t) * k / 3
        out.add(line(x + 2, ly, x + w - 2, ly, stroke=PAPER.shadow, stroke_width=1))
    out.add(form(pic, polygon([(x, y + t), (x + w, y + t), (x + w * 0.96, y),
                               (x + w * 0.04, y)]), cover, light=light,
                 shadow=max(1.5, h * 0.08), highlight=1, line=weight))
    out.add(rect(x + w * 0.04, y, w * 0.1, t, fill=cover.shadow, opacity=0.8))
    return out


def bookmark(x: float, y: float, length: float, colour: str = "#9b3b35") -> El:
    """A ribbon bookmark lying in a little curl from (x, y)."""
    d = (f"M{x} {y} q{length * 0.3} {-length * 0.2} {length * 0.6} {length * 0.05} "
         f"t{length * 0.4} {-length * 0.1}")
    common = dict(fill="none", stroke_linecap="round")
    return group(path(d, stroke=INK, stroke_width=6, **common),
                 path(d, stroke=colour, stroke_width=3.5, **common))
