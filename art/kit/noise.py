"""Seeded irregularity: the same seed gives the same blotch, crack or fold on every build."""
from __future__ import annotations

import math
import random

from .svg import PathData, Point


def rng(seed: int | str) -> random.Random:
    return random.Random(str(seed))


def blob(r: random.Random, cx: float, cy: float, rx: float, ry: float,
         corners: int = 11, rough: float = 0.35, jagged: bool = False) -> PathData:
    """A closed irregular patch (a stain, a flake) around (cx, cy), smoothed by quadratic
    curves through the midpoints of its jittered corners; `jagged` keeps the corners sharp
    (broken paint, torn paper)."""
    pts: list[Point] = []
    for i in range(corners):
        a = 2 * math.pi * i / corners + r.uniform(-0.2, 0.2)
        k = 1 + r.uniform(-rough, rough)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    if jagged:
        return PathData().poly(pts)
    d = PathData()
    mids = [((pts[i][0] + pts[(i + 1) % corners][0]) / 2,
             (pts[i][1] + pts[(i + 1) % corners][1]) / 2) for i in range(corners)]
    d.M(*mids[-1])
    for i in range(corners):
        d.Q(pts[i][0], pts[i][1], mids[i][0], mids[i][1])
    return d.Z()


def crack(r: random.Random, x: float, y: float, length: float, angle: float,
          steps: int = 7) -> list[Point]:
    """A jagged line wandering from (x, y) roughly along `angle` (degrees)."""
    pts = [(x, y)]
    a = math.radians(angle)
    step = length / steps
    for _ in range(steps):
        a += r.uniform(-0.6, 0.6)
        x += math.cos(a) * step
        y += math.sin(a) * step
        pts.append((x, y))
    return pts
