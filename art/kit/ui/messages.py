"""The two backgrounds of the message box: the player's remark (a cold slate card with a
brass hairline) and the narration (a black band fading at its ends, between two thin rules)."""
from __future__ import annotations

from ..filters import soft_shadow
from ..paint import linear
from ..palette import BRASS, INK, SAGE, SLATE
from ..style import ink
from ..svg import El, Picture, group, line, path, polygon, rect
from .plates import screw


def remark_box(pic: Picture) -> El:
    """A card for what the player's character says or notices."""
    w, h = pic.width, pic.height
    x, y, bw, bh = 6, 4, w - 12, h - 14
    out = group(filter=soft_shadow(pic, 0, 5, 5, 0.65))
    out.add(rect(x, y, bw, bh, r=16, fill=linear(pic, 0, y, 0, y + bh,
                                                  [(0, "#323e4d"), (1, "#1c232d")]),
                 opacity=0.94, **ink(3)))
    out.add(rect(x + 8, y + 8, bw - 16, bh - 16, r=10, fill="none", stroke=BRASS.base,
                 stroke_width=1.5, opacity=0.75))
    for k, (sx, sy) in enumerate(((x + 20, y + 20), (x + bw - 20, y + 20), (x + 20, y + bh - 20),
                                  (x + bw - 20, y + bh - 20))):
        out.add(screw(pic, sx, sy, 4, seed=k))
    out.add(path(f"M{x + 20} {y + 2.5} H{x + bw - 20}", stroke="#ffffff", stroke_width=1.5,
                 opacity=0.18))
    return out


def narration_band(pic: Picture) -> El:
    """A band of dark for the narrator's voice: no box, edges fading, a rule above and below
    with a small diamond in the middle."""
    w, h = pic.width, pic.height
    fade = linear(pic, 0, 0, w, 0, [(0, INK, 0), (0.12, INK, 0.93), (0.88, INK, 0.93),
                                    (1, INK, 0)])
    rules = linear(pic, 0, 0, w, 0, [(0, SAGE.base, 0), (0.2, SAGE.base, 0.8),
                                     (0.8, SAGE.base, 0.8), (1, SAGE.base, 0)])
    out = group(rect(0, 10, w, h - 20, fill=fade))
    for ry in (14, h - 14):
        out.add(line(0, ry, w, ry, stroke=rules, stroke_width=1.5))
        out.add(polygon([(w / 2 - 9, ry), (w / 2, ry - 6), (w / 2 + 9, ry), (w / 2, ry + 6)],
                        fill=SLATE.shadow, stroke=SAGE.base, stroke_width=1.5))
    return out
