"""The curtain that closes over the screen between scenes: two heavy velvet panels."""
from __future__ import annotations

from ..filters import blur, grain
from ..noise import rng
from ..paint import linear
from ..palette import BRASS, INK, tone
from ..style import ink
from ..svg import El, PathData, Picture, circle, group, path, rect

VELVET = tone("#1f2b2a", shadow=0.6, light=0.16)


def curtain_panel(pic: Picture, side: str, folds: int = 6, seed: int | str = 1) -> El:
    """One panel filling the picture; `side` "left" or "right" is where it hangs, so its
    heavy inner fold falls on the edge that meets the other panel."""
    r = rng(seed)
    w, h = pic.width, pic.height
    inner_x = w if side == "left" else 0
    # Folds of uneven width: deep in their valleys, lit on their crests.
    widths = [r.uniform(0.7, 1.35) for _ in range(folds)]
    edges = [sum(widths[:k]) / sum(widths) for k in range(folds + 1)]
    stops = []
    for k in range(folds):
        o, span = edges[k], edges[k + 1] - edges[k]
        stops += [(o, VELVET.shadow), (o + 0.3 * span, VELVET.base),
                  (o + 0.55 * span, VELVET.light), (o + 0.8 * span, VELVET.base)]
    stops.append((1, VELVET.shadow))
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, w, 0, stops)))
    # The crests catch a little sheen, wavering down the length.
    for k in range(folds):
        cx = (edges[k] + 0.55 * (edges[k + 1] - edges[k])) * w
        d = PathData().M(cx, 0)
        y = 0
        while y < h:
            y += h / 6
            d.Q(cx + r.uniform(-7, 7), y - h / 12, cx + r.uniform(-4, 4), y)
        out.add(path(d, fill="none", stroke="#6f8a80", stroke_width=r.uniform(5, 9),
                     opacity=0.22, filter=blur(pic, 5)))
    out.add(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, INK, 0.5), (0.2, INK, 0),
                                                           (0.75, INK, 0), (1, INK, 0.45)])))
    # The heavy fold at the meeting edge, rounding into shadow.
    start = inner_x - 40 if side == "left" else 40
    out.add(rect(min(start, inner_x), 0, 40, h, fill=linear(
        pic, start, 0, inner_x, 0, [(0, VELVET.base, 0), (0.55, VELVET.light, 0.55),
                                    (1, INK, 0.9)])))
    # Heading pleats at the top and a weighted hem with a brass fringe at the bottom.
    out.add(rect(0, 0, w, 70, fill=linear(pic, 0, 0, 0, 70, [(0, INK, 0.9), (1, INK, 0)])))
    for k in range(folds * 2):
        px = (k + 0.5) / (folds * 2) * w
        out.add(circle(px, 18, 6, fill=BRASS.shadow, **ink(1.5)))
    hem = h - 46
    out.add(rect(0, hem, w, 26, fill=linear(pic, 0, hem, 0, hem + 26,
                                            [(0, VELVET.light), (1, VELVET.shadow)])))
    out.add(path(f"M0 {hem} H{w}", stroke=INK, stroke_width=2))
    fringe = group(stroke=BRASS.base, stroke_width=3, stroke_linecap="round")
    for k in range(int(w / 9)):
        fx = 4 + k * 9
        fringe.add(path(f"M{fx} {hem + 26} l{r.uniform(-1.5, 1.5)} {r.uniform(14, 19)}"))
    out.add(fringe)
    out.add(rect(0, hem + 24, w, 4, fill=BRASS.shadow))
    out.add(grain(pic, 0.06, 0.8, seed=5))
    return out
