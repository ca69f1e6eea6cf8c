"""A stairwell going down through the floor, seen from above in the views' perspective (in
metres, kit.space.Space): the flight drops away from the near edge of the opening to a
landing below, the well's wall beside it, and a balustrade round the open edges."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, SLATE, STEEL, Tone
from ..space import Space
from ..style import LINE_FINE, ink
from ..svg import El, Picture, group, line, polygon, url


def stairwell(pic: Picture, space: Space, x0: float, x1: float, z0: float, z1: float,
                steps: int = 10, rise: float = 0.17, run: float = 0.28, stone: Tone = SLATE,
                wall: Tone = SLATE, fade: float = 0.9) -> El:
    """The opening in the floor between x0 and x1 (metres to the side, x0 the wall's side)
    and z0 to z1 (metres off), the flight going down from its near edge, `steps` treads to a
    landing, away from the eye and into the dark by `fade`."""
    floor_quad = [space.point(x0, 0, z0), space.point(x1, 0, z0), space.point(x1, 0, z1),
                  space.point(x0, 0, z1)]
    clip = url(pic.define_new("clip", lambda i: El("clipPath", polygon(floor_quad), id=i)))
    depth = steps * rise
    z_land = z0 + steps * run
    z_end = z_land + 1.2
    inside = group(polygon(floor_quad, fill=INK), clip_path=clip)
    # The well's wall going down beside the flight, then the wall at the landing's far end.
    inside.add(polygon([space.point(x0, 0, z0), space.point(x0, 0, z_end),
                        space.point(x0, -depth, z_end), space.point(x0, -depth, z0)],
                       fill=linear(pic, 0, floor_quad[3][1], 0, floor_quad[0][1],
                                   [(0, INK), (1, wall.shadow)])))
    far = [space.point(x0, 0, z_end), space.point(x1 + 2, 0, z_end),
           space.point(x1 + 2, -depth, z_end), space.point(x0, -depth, z_end)]
    inside.add(polygon(far, fill=wall.shadow))
    inside.add(polygon(far, fill=INK, opacity=fade * 0.9))
    landing = [space.point(x0, -depth, z_land), space.point(x1, -depth, z_land),
               space.point(x1, -depth, z_end), space.point(x0, -depth, z_end)]
    inside.add(polygon(landing, fill=stone.shadow, **ink(LINE_FINE)))
    inside.add(polygon(landing, fill=INK, opacity=fade * 0.8))
    for k in reversed(range(1, steps + 1)):
        h = -k * rise
        za, zb = z0 + (k - 1) * run, z0 + k * run
        tread = [space.point(x0, h, za), space.point(x1, h, za), space.point(x1, h, zb),
                 space.point(x0, h, zb)]
        dark = round(fade * (k - 1) / max(1, steps), 3)
        inside.add(polygon(tread, fill=stone.base, **ink(LINE_FINE)))
        a, b = tread[3], tread[2]
        inside.add(line(a[0], a[1] + 1.5, b[0], b[1] + 1.5, stroke=stone.light,
                        stroke_width=1.2, opacity=0.5))
        if dark:
            inside.add(polygon(tread, fill=INK, opacity=dark))
    # The stringer along the open side.
    inside.add(polygon([space.point(x1, 0, z0), space.point(x1, -depth, z_land),
                        space.point(x1, -depth - 0.25, z_land), space.point(x1, -0.25, z0)],
                       fill=stone.shadow, **ink(LINE_FINE)))
    out = group(inside)
    out.add(polygon(floor_quad, fill="none", **ink()))
    return out


def balustrade(pic: Picture, space: Space, a: tuple[float, float], b: tuple[float, float],
               height: float = 0.95, posts: int = 6, rail: Tone = STEEL,
               bars: Tone = CHROME) -> El:
    """A railing standing on the floor from a to b (each (x, z) in metres): a post at each
    end and `posts` - 2 between, upright bars, a round handrail on top."""
    out = group()
    (ax, az), (bx, bz) = a, b
    pts = [(ax + (bx - ax) * k / (posts - 1), az + (bz - az) * k / (posts - 1))
           for k in range(posts)]
    bar_count = (posts - 1) * 4
    for k in range(bar_count + 1):
        t = k / bar_count
        x, z = ax + (bx - ax) * t, az + (bz - az) * t
        foot, head = space.point(x, 0, z), space.point(x, height, z)
        w = max(1.5, space.scale(z) * 0.018)
        out.add(line(foot[0], foot[1], head[0], head[1], stroke=INK, stroke_width=w + 2))
        out.add(line(foot[0], foot[1], head[0], head[1], stroke=bars.shadow, stroke_width=w))
    for x, z in pts:
        foot, head = space.point(x, 0, z), space.point(x, height + 0.04, z)
        w = max(3, space.scale(z) * 0.05)
        out.add(line(foot[0], foot[1], head[0], head[1], stroke=INK, stroke_width=w + 3))
        out.add(line(foot[0], foot[1], head[0], head[1], stroke=rail.base, stroke_width=w))
        out.add(line(foot[0] - w * 0.2, foot[1], head[0] - w * 0.2, head[1], stroke=rail.light,
                     stroke_width=max(1, w * 0.25), opacity=0.6))
    # The handrail, thicker toward the eye.
    ka, kb = space.scale(az) * 0.05, space.scale(bz) * 0.05
    (tax, tay), (tbx, tby) = space.point(ax, height, az), space.point(bx, height, bz)
    for colour, grow, offset in ((INK, 1.0, 0), (rail.base, 0.72, 0), (rail.light, 0.22, -0.22)):
        ha, hb = ka * grow / 2, kb * grow / 2
        oa, ob = ka * offset, kb * offset
        out.add(polygon([(tax, tay + oa - ha), (tbx, tby + ob - hb), (tbx, tby + ob + hb),
                         (tax, tay + oa + ha)], fill=colour, stroke="none" if grow < 1 else INK,
                        stroke_width=1.5 if grow == 1 else None, stroke_linejoin="round"))
    return out
