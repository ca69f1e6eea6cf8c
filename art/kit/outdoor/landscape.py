"""The land round the hospital for the endings: a sky from night to dawn, the town's roofs in
silhouette, a road running away to the horizon, banks of fog, a hill's dark shoulder."""
from __future__ import annotations

from ..filters import blur
from ..noise import rng
from ..paint import linear, radial
from ..palette import INK
from ..svg import El, Picture, circle, group, path, polygon, rect


def graded_sky(pic: Picture, horizon: float, stops: list[tuple[float, str]]) -> El:
    """A sky from the top of the picture to `horizon`, through the colours `stops` (share of
    the way down, colour)."""
    return rect(0, 0, pic.width, horizon + 40, fill=linear(pic, 0, 0, 0, horizon, stops))


def sun_rising(pic: Picture, cx: float, horizon: float, r: float, colour: str = "#ffd9a0") -> El:
    """The sun's rim just over the horizon, its glow spread along it."""
    out = group(El("ellipse", cx=cx, cy=horizon, rx=r * 9, ry=r * 3.2, fill=radial(
        pic, cx, horizon, r * 9, [(0, colour, 0.55), (0.4, colour, 0.18), (1, colour, 0)], ry=r * 3.2)))
    out.add(circle(cx, horizon + r * 0.35, r, fill=colour))
    out.add(circle(cx, horizon + r * 0.35, r * 1.6, fill=colour, opacity=0.35, filter=blur(pic, r * 0.5)))
    return out


def town(pic: Picture, x0: float, x1: float, ground: float, height: float, colour: str,
         windows: str | None = None, lit_share: float = 0.08, seed: int | str = 1) -> El:
    """Roofs, gables, a chimney or a steeple in silhouette between x0 and x1 on `ground`, up to
    about `height`; a few windows lit in `windows`."""
    r = rng(seed)
    out = group(fill=colour)
    x = x0
    lights = group()
    while x < x1:
        w = r.uniform(height * 0.5, height * 1.3)
        h = r.uniform(height * 0.35, height * 0.8)
        kind = r.random()
        if kind < 0.55:       # a gabled house
            out.add(polygon([(x, ground), (x, ground - h), (x + w / 2, ground - h - w * 0.35),
                             (x + w, ground - h), (x + w, ground)]))
        elif kind < 0.85:     # a flat block with a chimney
            out.add(rect(x, ground - h, w, h))
            out.add(rect(x + w * 0.7, ground - h - height * 0.18, w * 0.08, height * 0.18))
        else:                 # a steeple
            out.add(rect(x + w * 0.35, ground - h * 1.4, w * 0.3, h * 1.4))
            out.add(polygon([(x + w * 0.3, ground - h * 1.4), (x + w * 0.5, ground - h * 2.1),
                             (x + w * 0.7, ground - h * 1.4)]))
            out.add(rect(x, ground - h * 0.5, w, h * 0.5))
        if windows:
            for _ in range(3):
                if r.random() < lit_share * 3:
                    wx, wy = x + r.uniform(w * 0.15, w * 0.8), ground - r.uniform(h * 0.2, h * 0.7)
                    lights.add(rect(wx, wy, max(2, height * 0.06), max(2, height * 0.08), fill=windows))
        x += w * r.uniform(0.75, 1.0)
    out.add(lights)
    return out


def road(pic: Picture, horizon_x: float, horizon_y: float, near_left: float, near_right: float,
         bottom: float, surface: str, edge: str | None = None, dashes: str | None = None) -> El:
    """A road from the bottom of the picture (near_left..near_right) away to its vanishing
    point on the horizon; edge lines and a dashed middle line if given."""
    out = group(polygon([(near_left, bottom), (near_right, bottom), (horizon_x + 2, horizon_y),
                         (horizon_x - 2, horizon_y)], fill=surface))
    if edge:
        for nx in (near_left + (near_right - near_left) * 0.04, near_right - (near_right - near_left) * 0.04):
            out.add(path(f"M{nx} {bottom} L{horizon_x} {horizon_y}", stroke=edge, stroke_width=3,
                         opacity=0.5))
    if dashes:
        mid = (near_left + near_right) / 2
        for k in range(14):
            # Dashes equally spaced along the ground, so closer together toward the horizon.
            a, b = 1 - 1 / (1 + 0.45 * k), 1 - 1 / (1 + 0.45 * k + 0.2)
            xa, ya = mid + (horizon_x - mid) * a, bottom + (horizon_y - bottom) * a
            xb, yb = mid + (horizon_x - mid) * b, bottom + (horizon_y - bottom) * b
            out.add(path(f"M{xa} {ya} L{xb} {yb}", stroke=dashes, stroke_width=1 + 9 * (1 - a),
                         opacity=0.5))
    return out


def fog(pic: Picture, y: float, h: float, colour: str, opacity: float, seed: int | str = 1) -> El:
    """A bank of fog across the picture, its top edge wavering, thickest at its middle."""
    r = rng(seed)
    w = pic.width
    out = group(filter=blur(pic, h * 0.18))
    d = f"M-40 {y + h}"
    x = -40
    while x < w + 40:
        nx = x + r.uniform(80, 160)
        d += f" Q{(x + nx) / 2} {y + r.uniform(-h * 0.25, h * 0.15)} {nx} {y + r.uniform(-h * 0.05, h * 0.1)}"
        x = nx
    d += f" L{w + 40} {y + h} Z"
    out.add(path(d, fill=linear(pic, 0, y - h * 0.2, 0, y + h, [(0, colour, 0), (0.35, colour, opacity),
                                                                (1, colour, opacity * 0.6)])))
    return out


def hill(pic: Picture, points: list[tuple[float, float]], bottom: float, colour) -> El:
    """A hill's shoulder in silhouette: its skyline through `points`, filled down to `bottom`."""
    d = f"M{points[0][0]} {bottom} L{points[0][0]} {points[0][1]}"
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        d += f" Q{xa + (xb - xa) * 0.5} {min(ya, yb) - 6} {xb} {yb}"
    d += f" L{points[-1][0]} {bottom} Z"
    return path(d, fill=colour)


def dark_foot(pic: Picture, top: float, strength: float = 0.7) -> El:
    """Darkness gathering from `top` to the bottom of the picture, where words are written over
    a story's picture."""
    return rect(0, top, pic.width, pic.height - top, fill=linear(
        pic, 0, top, 0, pic.height, [(0, INK, 0), (0.35, INK, strength * 0.6), (1, INK, strength)]))
