"""Walls: painted plaster, tired, peeling, water-stained."""
from __future__ import annotations

from ..filters import blur, recess
from ..noise import blob, crack, rng
from ..paint import linear
from ..palette import INK, MOSS, PAPER, SAGE, Tone, mix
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

    # Water runs from the ceiling: soft, long, rust-brown, widening as they go.
    for _ in range(round(stains * 9)):
        sx = x + r.uniform(0.03, 0.97) * w
        length = h * r.uniform(0.15, 0.55)
        width = r.uniform(6, 22)
        run = (f"M{sx} {y - 10} h{width} q{width * 0.4} {length * 0.7} {width * 0.5} {length} "
               f"q{-width} {length * 0.12} {-width * 2} 0 q{width * 0.1} {-length * 0.3} "
               f"{width * 0.5} {-length} Z")
        body.add(path(run, fill=linear(pic, 0, y, 0, y + length,
                                       [(0, "#3b2a1c", 0.35), (1, "#3b2a1c", 0)]),
                      filter=blur(pic, 5)))

    # Peeled patches: holes in the paint down to the grey plaster, the paint's broken edge
    # lit and casting a thin shadow into the hole.
    for _ in range(round(peel * 16)):
        cx = x + r.uniform(0.04, 0.96) * w
        cy = y + r.uniform(0.06, 0.96) * h
        on = lower if lower is not None and cy > split else paint
        plaster = mix(on.base, PAPER.shadow, 0.55)
        rx = r.uniform(6, 34) * (0.5 + peel)
        ry = rx * r.uniform(0.35, 0.9)
        d = blob(r, cx, cy, rx, ry, corners=r.randint(14, 22), rough=0.4, jagged=True)
        body.add(path(d, fill=plaster, filter=recess(pic, 3, 2, 0.7)))
        body.add(path(d, fill="none", stroke=on.light, stroke_width=1.6, opacity=0.8,
                      transform="translate(-0.8 -1)"))
        body.add(path(d, fill="none", stroke=INK, stroke_width=1, opacity=0.6))
        for _ in range(r.randint(0, 3)):    # loose flakes near the edge
            fx = cx + r.uniform(-1.3, 1.3) * rx
            fy = cy + r.uniform(-1.3, 1.3) * ry
            body.add(path(blob(r, fx, fy, r.uniform(2, 5), r.uniform(1.5, 3.5), corners=5,
                               jagged=True),
                          fill=plaster, stroke=INK, stroke_width=0.8, opacity=0.8))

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
