"""Paper notes: ruled or plain, with writing suggested by wavy strokes (never letters).
A clue written on a note is drawn on it with kit.glyphs."""
from __future__ import annotations

from ..noise import rng
from ..palette import INK, PAPER, Tone
from ..style import TOP_LEFT, form
from ..svg import El, PathData, Picture, group, line, path, rotate


def scrawl(x: float, y: float, w: float, seed: int | str = 1, colour: str = "#2a3340",
           size: float = 10) -> El:
    """A line of handwriting seen too small to read: loops along a baseline at (x, y)."""
    r = rng(seed)
    d = PathData().M(x, y)
    cx = x
    while cx < x + w:
        word = r.uniform(size * 2.5, size * 6)
        end = min(cx + word, x + w)
        while cx < end:
            step = r.uniform(size * 0.45, size * 0.8)
            shape = r.random()
            if shape < 0.15:      # a tall loop, as of an l or a d
                d.C(cx + step * 1.2, y - size * 2.1, cx - step * 0.2, y - size * 2.1,
                    cx + step, y)
            elif shape < 0.25:    # a tail below the line, as of a g or a y
                d.C(cx + step * 1.1, y + size * 1.4, cx - step * 0.3, y + size * 1.2,
                    cx + step, y)
            else:
                d.Q(cx + step * 0.5, y - r.uniform(size * 0.5, size), cx + step, y)
            cx += step
        cx += size * 0.9
        d.M(cx, y)
    return path(d, fill="none", stroke=colour, stroke_width=max(1.2, size * 0.16),
                stroke_linecap="round", stroke_linejoin="round", opacity=0.85)


def note(pic: Picture, x: float, y: float, w: float, h: float, paper: Tone = PAPER,
         ruled: bool = True, writing: int = 4, angle: float = 0, torn: bool = False,
         seed: int | str = 1, light=TOP_LEFT) -> El:
    """A sheet of paper in the rectangle, turned by `angle` about its centre: ruled lines and
    a margin if `ruled`, `writing` lines of scrawl, a torn top edge if `torn`, a curled corner."""
    r = rng(seed)
    cx, cy = x + w / 2, y + h / 2
    d = PathData().M(x, y)
    if torn:
        steps = 14
        for k in range(1, steps + 1):
            d.L(x + w * k / steps, y + r.uniform(-4, 5))
    else:
        d.L(x + w, y)
    curl = min(w, h) * 0.12
    d.L(x + w, y + h - curl).L(x + w - curl, y + h).L(x, y + h).Z()
    out = group(form(pic, path(d), paper, light=light, shadow=4, highlight=2),
                transform=rotate(angle, cx, cy) if angle else None)
    gap = h / 12
    if ruled:
        rules = group(stroke="#5a7187", stroke_width=1.1, opacity=0.45)
        ly = y + gap * 2
        while ly < y + h - gap * 0.5:
            rules.add(line(x + 4, ly, x + w - (curl if ly > y + h - curl else 4), ly))
            ly += gap
        out.add(rules)
        out.add(line(x + w * 0.14, y + 4, x + w * 0.14, y + h - 4, stroke="#9b3b35",
                     stroke_width=1.1, opacity=0.5))
    left = x + w * (0.18 if ruled else 0.1)
    for k in range(writing):
        ly = y + gap * (2 + k) - 2
        if ly > y + h - gap:
            break
        out.add(scrawl(left, ly, (x + w * 0.92 - left) * r.uniform(0.55, 1.0),
                       seed=f"{seed}-{k}", size=gap * 0.55))
    # The curled corner shows the paper's back.
    out.add(path(f"M{x + w} {y + h - curl} L{x + w - curl * 0.9} {y + h - curl * 0.9} "
                 f"L{x + w - curl} {y + h} Z", fill=paper.shadow, stroke=INK, stroke_width=1.5,
                 stroke_linejoin="round"))
    return out
