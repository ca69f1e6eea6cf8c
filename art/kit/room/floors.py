"""Tiled floors (and ceilings) in one-point perspective."""
from __future__ import annotations

from ..noise import rng
from ..paint import linear
from ..palette import INK, TILE, Tone
from ..svg import El, Picture, Point, group, line, polygon


def depth_steps(near: float, far: float, horizon: float, count: int) -> list[float]:
    """Screen heights of `count` + 1 lines equally spaced in depth between the line at `far`
    (against the back wall) and the one at `near` (the frame's edge); `horizon` is the
    vanishing point's height. Works for floors (below the horizon) and ceilings (above)."""
    inv_far, inv_near = 1 / (far - horizon), 1 / (near - horizon)
    return [horizon + 1 / (inv_far + (inv_near - inv_far) * k / count) for k in range(count + 1)]


def tiled_floor(pic: Picture, back_left: float, back_right: float, back_y: float,
                front_y: float, vanish: Point, tiles_across: int = 8, tiles_deep: int = 5,
                tone: Tone = TILE, second: Tone | None = None, dirt: float = 0.4,
                seed: int | str = 1) -> El:
    """The floor from the foot of the back wall (back_left..back_right at back_y) out to the
    frame edge at front_y, its joints running to `vanish`. `second` lays a checkerboard.
    The floor is wider than the picture toward the front; draw it clipped to the view."""
    r = rng(seed)
    vx, vy = vanish

    def at(u: float, y: float) -> Point:
        # Where the floor line through back-edge position u (0..1) crosses height y.
        bx = back_left + (back_right - back_left) * u
        t = (y - vy) / (back_y - vy)
        return vx + (bx - vx) * t, y

    rows = depth_steps(front_y, back_y, vy, tiles_deep)
    # Tiles beyond the back wall's width, so the floor reaches the frame's sides.
    extra = tiles_across
    out = group()
    for j in range(tiles_deep):
        y0, y1 = rows[j], rows[j + 1]
        for i in range(-extra, tiles_across + extra):
            u0, u1 = i / tiles_across, (i + 1) / tiles_across
            quad = [at(u0, y0), at(u1, y0), at(u1, y1), at(u0, y1)]
            fill = tone.base
            if second is not None and (i + j) % 2:
                fill = second.base
            elif r.random() < 0.18:
                fill = tone.shadow if r.random() < 0.5 else tone.light
            out.add(polygon(quad, fill=fill))
    grout = dict(stroke=INK, stroke_width=1.6, opacity=0.7)
    for y in rows:
        out.add(line(at(-extra / tiles_across, y)[0], y,
                     at(1 + extra / tiles_across, y)[0], y, **grout))
    for i in range(-extra, tiles_across + extra + 1):
        u = i / tiles_across
        a, b = at(u, back_y), at(u, front_y)
        out.add(line(a[0], a[1], b[0], b[1], **grout))
    # Grime gathers at the wall and the far floor sinks into the dark.
    far = linear(pic, 0, back_y, 0, front_y,
                 [(0, INK, 0.55 + dirt * 0.2), (0.35, INK, 0.15 + dirt * 0.2), (1, INK, 0.05)])
    left_edge, right_edge = at(-extra / tiles_across, front_y), at(1 + extra / tiles_across, front_y)
    out.add(polygon([at(-extra / tiles_across, back_y), at(1 + extra / tiles_across, back_y),
                     right_edge, left_edge], fill=far))
    return out


def ceiling(pic: Picture, back_left: float, back_right: float, back_y: float,
            front_y: float, vanish: Point, tone: Tone, panels: int = 4) -> El:
    """A ceiling of panels from the top of the back wall to the frame's top edge."""
    vx, vy = vanish

    def at(u: float, y: float) -> Point:
        bx = back_left + (back_right - back_left) * u
        t = (y - vy) / (back_y - vy)
        return vx + (bx - vx) * t, y

    rows = depth_steps(front_y, back_y, vy, panels)
    out = group(polygon([at(-2, back_y), at(3, back_y), at(3, front_y), at(-2, front_y)],
                        fill=linear(pic, 0, front_y, 0, back_y,
                                    [(0, tone.shadow), (1, tone.base)])))
    seam = dict(stroke=INK, stroke_width=1.4, opacity=0.55)
    for y in rows[1:-1]:
        out.add(line(at(-2, y)[0], y, at(3, y)[0], y, **seam))
    for i in range(-4, 9):
        a, b = at(i / 4, back_y), at(i / 4, front_y)
        out.add(line(a[0], a[1], b[0], b[1], **seam))
    return out
