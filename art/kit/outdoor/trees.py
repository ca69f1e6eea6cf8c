"""Bare trees in silhouette, grown from a seed."""
from __future__ import annotations

import math

from ..noise import rng
from ..palette import INK
from ..svg import El, group, polygon


def _limb(x0: float, y0: float, x1: float, y1: float, w0: float, w1: float) -> El:
    """A tapering limb from (x0, y0), w0 wide, to (x1, y1), w1 wide."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length / 2, dx / length / 2
    return polygon([(x0 + nx * w0, y0 + ny * w0), (x1 + nx * w1, y1 + ny * w1),
                    (x1 - nx * w1, y1 - ny * w1), (x0 - nx * w0, y0 - ny * w0)])


def bare_tree(x: float, y: float, height: float, lean: float = 0, seed: int | str = 1,
              colour: str = INK, depth: int = 6) -> El:
    """A leafless tree standing at (x, y) (its foot), about `height` px tall, leaning `lean`
    degrees: a tapering trunk that bends a little, forking into ever thinner twigs."""
    r = rng(seed)
    out = group(fill=colour)

    def grow(px: float, py: float, angle: float, length: float, width: float, level: int):
        a = math.radians(angle)
        ex, ey = px + math.sin(a) * length, py - math.cos(a) * length
        out.add(_limb(px, py, ex, ey, width, width * 0.68))
        if level == 0:
            return
        forks = 2 if level > 3 else r.choice((1, 2, 2, 3))
        for k in range(forks):
            spread = r.uniform(14, 40) * (1 if k % 2 else -1)
            grow(ex, ey, angle + spread, length * r.uniform(0.66, 0.82), width * 0.62, level - 1)

    # The trunk in three bends before it forks.
    px, py, angle, width = x, y, lean, height * 0.05
    for _ in range(3):
        length = height * 0.12
        a = math.radians(angle)
        ex, ey = px + math.sin(a) * length, py - math.cos(a) * length
        out.add(_limb(px, py, ex, ey, width, width * 0.85))
        px, py, width = ex, ey, width * 0.85
        angle += r.uniform(-9, 9)
    grow(px, py, angle - 18, height * 0.2, width, depth - 1)
    grow(px, py, angle + 22, height * 0.17, width * 0.8, depth - 2)
    return out
