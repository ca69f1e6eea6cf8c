"""Walls: painted plaster, tired, peeling, water-stained."""
from __future__ import annotations

from ..filters import blur
from ..noise import blob, crack, rng
from ..paint import linear
from ..palette import INK, MOSS, PAPER, SAGE, Tone
from ..svg import El, Picture, group, path, polyline, rect


def wall(pic: Picture, x: float, y: float, w: float, h: float, paint: Tone = MOSS,
         lower: Tone | None = None, dado: float = 0.58, peel: float = 0.5,
         stains: float = 0.5, cracks: int = 3, seed: int | str = 1) -> El:
    """A painted wall in the rectangle; `lower` paints the part below `dado` (share of the
    height) another colour, as hospital corridors are. `peel`, `stains` (0..1) and `cracks`
    (how many) say how tired it is; `seed` picks where."""
    r = rng(seed)
    out = group()
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    body = group(clip_path=f"url(#{clip})")
    out.add(body)
    body.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h,
                                          [(0, paint.shadow), (0.3, paint.base), (1, paint.base)])))
    split = y + h * dado
    if lower is not None:
        body.add(rect(x, split, w, y + h - split,
                      fill=linear(pic, 0, split, 0, y + h, [(0, lower.base), (1, lower.shadow)])))
        body.add(rect(x, split - 3, w, 6, fill=lower.shadow))
        body.add(rect(x, split - 3, w, 1.5, fill=lower.light, opacity=0.5))

    # Water runs from the ceiling: soft, long, rust-brown.
    for _ in range(round(stains * 9)):
        sx = x + r.uniform(0.03, 0.97) * w
        length = h * r.uniform(0.15, 0.55)
        width = r.uniform(8, 30)
        body.add(rect(sx, y - 10, width, length, r=width / 2,
                      fill=linear(pic, 0, y, 0, y + length,
                                  [(0, "#3b2a1c", 0.35), (1, "#3b2a1c", 0)]),
                      filter=blur(pic, 5)))

    # Peeled patches show the grey plaster under the paint, with a lifted, lit edge.
    plaster = PAPER.shadow
    for _ in range(round(peel * 14)):
        cx = x + r.uniform(0.05, 0.95) * w
        cy = y + r.uniform(0.08, 0.95) * h
        rx = r.uniform(10, 46) * (0.5 + peel)
        ry = rx * r.uniform(0.45, 1.0)
        d = blob(r, cx, cy, rx, ry)
        body.add(path(d, fill=INK, opacity=0.35, transform="translate(2 3)",
                      filter=blur(pic, 2)))
        body.add(path(d, fill=plaster))
        body.add(path(d, fill="none", stroke=paint.light, stroke_width=1.6, opacity=0.7,
                      transform="translate(-1 -1.5)"))
        body.add(path(d, fill="none", stroke=INK, stroke_width=1.2, opacity=0.55))

    for _ in range(cracks):
        pts = crack(r, x + r.uniform(0.1, 0.9) * w, y + r.uniform(0, 0.6) * h,
                    r.uniform(60, 180), r.uniform(50, 130))
        body.add(polyline(pts, fill="none", stroke=INK, stroke_width=1.4, opacity=0.6,
                          stroke_linejoin="round"))
        body.add(polyline(pts, fill="none", stroke=paint.light, stroke_width=1, opacity=0.35,
                          transform="translate(1 1)"))
    return out


def skirting(pic: Picture, x: float, y: float, w: float, h: float = 22,
             tone: Tone = SAGE) -> El:
    """The kick board along the foot of a wall; y is its top."""
    return group(rect(x, y, w, h, fill=tone.shadow),
                 rect(x, y, w, 2.5, fill=tone.light, opacity=0.6),
                 rect(x, y + h - 2, w, 2, fill=INK, opacity=0.8))
