"""A floor of wooden boards in one-point perspective: planks running away from the eye to
the vanishing point, their butt joints staggered, a few worn pale or stained dark."""
from __future__ import annotations

from ..noise import rng
from ..paint import linear
from ..palette import INK, Tone
from ..room.floors import depth_steps
from ..svg import El, Picture, Point, group, line, polygon


def board_floor(pic: Picture, back_left: float, back_right: float, back_y: float,
                front_y: float, vanish: Point, boards: int = 10, tone: Tone | None = None,
                seed: int | str = 1) -> El:
    """Boards from the foot of the back wall (back_left..back_right at back_y) out to the
    frame's edge at front_y, `boards` of them across the back wall's width (and on beyond it
    to the sides). Draw it clipped to the floor's region, as kit.tiled_floor."""
    if tone is None:
        raise ValueError("board_floor needs the boards' tone")
    r = rng(seed)
    vx, vy = vanish

    def at(u: float, y: float) -> Point:
        bx = back_left + (back_right - back_left) * u
        t = (y - vy) / (back_y - vy)
        return vx + (bx - vx) * t, y

    rows = depth_steps(front_y, back_y, vy, 6)
    out = group()
    extra = boards * 2
    for i in range(-extra, boards + extra):
        u0, u1 = i / boards, (i + 1) / boards
        fill = tone.base
        roll = r.random()
        if roll < 0.2:
            fill = tone.shadow
        elif roll < 0.32:
            fill = tone.light
        out.add(polygon([at(u0, back_y), at(u1, back_y), at(u1, front_y), at(u0, front_y)],
                        fill=fill))
        # Butt joints: one or two across each board, staggered along the depth.
        for _ in range(r.randint(1, 2)):
            y = rows[r.randint(1, len(rows) - 2)] + r.uniform(-6, 6)
            a, b = at(u0, y), at(u1, y)
            out.add(line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=1.2, opacity=0.6))
    seams = group(stroke=INK, stroke_width=1.4, opacity=0.7)
    for i in range(-extra, boards + extra + 1):
        a, b = at(i / boards, back_y), at(i / boards, front_y)
        seams.add(line(a[0], a[1], b[0], b[1]))
    out.add(seams)
    left, right = at(-extra / boards, front_y), at(1 + extra / boards, front_y)
    out.add(polygon([at(-extra / boards, back_y), at(1 + extra / boards, back_y), right, left],
                    fill=linear(pic, 0, back_y, 0, front_y,
                                [(0, INK, 0.6), (0.35, INK, 0.25), (1, INK, 0.08)])))
    return out


def boarded_floor(pic: Picture, back: tuple[float, float, float, float], persp,
                  tone: Tone, boards: int = 10, seed: int | str = 1) -> El:
    """board_floor laid over the floor region round the back wall (x0, y0, x1, y1), as
    kit.room_shell leaves it: draw it after the shell to board a room's floor."""
    x0, _, x1, y1 = back
    region = persp.regions(back)["floor"]
    clip = pic.define_new("clip", lambda i: El("clipPath", polygon(region), id=i))
    return group(board_floor(pic, x0, x1, y1, persp.frame[1], persp.vanish, boards=boards,
                             tone=tone, seed=seed), clip_path=f"url(#{clip})")
