"""Glazed tiles seen straight on, as a close-up shows a wall or a floor: a grid of tiles in one
tone, some stained, some cracked, the grout dark between them."""
from __future__ import annotations

from ..noise import crack, rng
from ..paint import linear
from ..palette import INK, Tone, mix
from ..svg import El, Picture, group, line, polyline, rect


def tile_grid(pic: Picture, x: float, y: float, w: float, h: float, size: float, tone: Tone,
              grout: str = INK, offset: tuple[float, float] = (0, 0), stains: float = 0.12,
              cracks: int = 2, seed: int | str = 1) -> El:
    """Tiles `size` px square over (x, y, w, h), the grid shifted by `offset`; `stains` of them
    gone brown or grey, `cracks` of them cracked."""
    r = rng(seed)
    out = group(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, tone.base),
                                                                   (1, tone.shadow)])))
    ox, oy = offset
    cols = int(w // size) + 2
    rows = int(h // size) + 2
    for j in range(rows):
        for i in range(cols):
            tx, ty = x + ox + (i - 1) * size, y + oy + (j - 1) * size
            roll = r.random()
            if roll < stains:
                out.add(rect(tx, ty, size, size, fill=mix(tone.base, "#4a3a2a", 0.35),
                             opacity=round(r.uniform(0.25, 0.5), 2)))
            elif roll < stains + 0.08:
                out.add(rect(tx, ty, size, size, fill=tone.light, opacity=0.18))
            out.add(rect(tx + 3, ty + 3, size - 6, size * 0.18, fill=tone.light, opacity=0.12))
    grid = group(stroke=grout, stroke_width=max(1.5, size * 0.045), opacity=0.75)
    for i in range(cols + 1):
        gx = x + ox + (i - 1) * size
        if x <= gx <= x + w:
            grid.add(line(gx, y, gx, y + h))
    for j in range(rows + 1):
        gy = y + oy + (j - 1) * size
        if y <= gy <= y + h:
            grid.add(line(x, gy, x + w, gy))
    out.add(grid)
    for _ in range(cracks):
        pts = crack(r, x + r.uniform(0.1, 0.9) * w, y + r.uniform(0.1, 0.9) * h, size * 1.4,
                    r.uniform(0, 360), steps=5)
        out.add(polyline(pts, fill="none", stroke=INK, stroke_width=1.5, opacity=0.6))
    return out
