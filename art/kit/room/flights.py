"""Flights of stairs laid out in metres (kit.viewpoint.Viewpoint), for a stair hall seen from its floor: a
flight climbing toward the viewer along a side wall (its stepped side, the treads below the
eye, the handrail on its balusters), and a flight going down through an opening in the floor
(its risers and treads stepping down toward the viewer into the dark, the well's wall, the
railing round the edge)."""
from __future__ import annotations

from ..viewpoint import Viewpoint
from ..paint import linear
from ..palette import INK, SLATE, STEEL, Tone, mix
from ..style import LINE_FINE, ink
from ..svg import El, Picture, group, line, polygon, url


def flight_toward(pic: Picture, eye: Viewpoint, x_side: float, x_wall: float, z_foot: float,
                  z_end: float, rise: float = 0.17, run: float = 0.27,
                  stone: Tone = SLATE, rail: Tone | None = STEEL) -> El:
    """The flight whose first riser stands on the floor z_foot metres off and which climbs
    toward the viewer, between its open side x_side and the wall x_wall (metres to the side),
    until z_end: the treads the eye sees from above, its stepped side and the slope of its
    underside, the dark under it against the wall, the handrail along its open side."""
    steps = []
    z, k = z_foot, 0
    while z - run > z_end:
        steps.append((z, z - run, (k + 1) * rise))
        z, k = z - run, k + 1
    last_z, last_h = steps[-1][1], steps[-1][2]
    pitch = rise / run
    thick = 0.22

    def soffit(zz: float) -> float:
        return max(0.0, (z_foot - zz) * pitch - thick)

    out = group()
    # The dark under the flight, against the wall.
    under = [eye.point(x_wall, 0, z_foot), eye.point(x_wall, 0, last_z),
             eye.point(x_wall, soffit(last_z), last_z)]
    out.add(polygon(under, fill=INK, opacity=0.75))
    for near, far, h in steps:
        if h < eye.height:
            tread = [eye.point(x_side, h, far), eye.point(x_wall, h, far),
                     eye.point(x_wall, h, near), eye.point(x_side, h, near)]
            out.add(polygon(tread, fill=linear(pic, tread[0][0], 0, tread[1][0], 0,
                                               [(0, stone.light), (1, stone.base)]),
                            **ink(LINE_FINE)))
    # The side: a stepped top edge, the underside's straight slope below it.
    profile = [(z_foot, 0.0)]
    for near, far, h in steps:
        profile += [(near, h), (far, h)]
    foot = z_foot - thick / pitch
    edge = profile + [(last_z, soffit(last_z)), (foot, 0.0)]
    side = [eye.point(x_side, h, zz) for zz, h in edge]
    out.add(polygon(side, fill=linear(pic, side[0][0], 0, side[-3][0], 0,
                                      [(0, mix(stone.shadow, INK, 0.3)), (1, stone.shadow)]),
                    **ink()))
    for near, far, h in steps:
        a, b = eye.point(x_side, h, near), eye.point(x_side, h, far)
        out.add(line(a[0], a[1] + 1.5, b[0], b[1] + 1.5, stroke=stone.light, stroke_width=1.5,
                     opacity=0.6))
    if rail is not None:
        top = 0.9
        for near, far, h in steps[::2]:
            mid = (near + far) / 2
            p, q = eye.point(x_side, h, mid), eye.point(x_side, h + top, mid)
            out.add(line(p[0], p[1], q[0], q[1], stroke=INK, stroke_width=4))
            out.add(line(p[0], p[1], q[0], q[1], stroke=rail.base, stroke_width=2))
        a = eye.point(x_side, top + rise * 0.5, z_foot)
        b = eye.point(x_side, last_h + top + rise * 0.5, last_z)
        out.add(line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=9, stroke_linecap="round"))
        out.add(line(a[0], a[1], b[0], b[1], stroke=rail.base, stroke_width=5,
                     stroke_linecap="round"))
        out.add(line(a[0], a[1] - 1.5, b[0], b[1] - 1.5, stroke=rail.light, stroke_width=1.5,
                     opacity=0.7))
    return out


def flight_down(pic: Picture, eye: Viewpoint, x_wall: float, x_side: float, z_near: float,
                z_far: float, rise: float = 0.17, run: float = 0.27, stone: Tone = SLATE,
                wall: Tone = SLATE, rail: Tone | None = STEEL, fade: float = 0.8) -> El:
    """The opening in the floor between x_wall (the well's wall) and x_side, from z_near to
    z_far metres off, and the flight going down from its far edge toward the viewer, under
    the floor at its near edge: risers facing the eye over treads seen from above, going into
    the dark by `fade`, the well's wall beside them and the flight's stepped side on the open
    side, a railing along the open edges."""
    opening = eye.quad(x_wall, x_side, 0, z_near, z_far)
    clip = url(pic.define_new("clip", lambda i: El("clipPath", polygon(opening), id=i)))
    depth = 3.0
    inside = group(polygon(opening, fill=INK), clip_path=clip)
    inside.add(polygon([eye.point(x_wall, 0, z_near * 0.5), eye.point(x_wall, 0, z_far),
                        eye.point(x_wall, -depth, z_far), eye.point(x_wall, -depth, z_near * 0.5)],
                       fill=linear(pic, 0, opening[3][1], 0, opening[0][1],
                                   [(0, wall.shadow), (1, INK)])))
    steps = []
    k = 1
    while z_far - (k - 1) * run > z_near * 0.6:
        steps.append((z_far - (k - 1) * run, z_far - k * run, -k * rise))
        k += 1
    for n, (far, near, h) in enumerate(steps):
        riser = [eye.point(x_wall, h + rise, far), eye.point(x_side, h + rise, far),
                 eye.point(x_side, h, far), eye.point(x_wall, h, far)]
        tread = [eye.point(x_wall, h, far), eye.point(x_side, h, far),
                 eye.point(x_side, h, near), eye.point(x_wall, h, near)]
        inside.add(polygon(riser, fill=stone.shadow, **ink(LINE_FINE)))
        inside.add(polygon(tread, fill=linear(pic, tread[3][0], 0, tread[2][0], 0,
                                              [(0, stone.base), (1, stone.light)]),
                           **ink(LINE_FINE)))
        a, b = tread[0], tread[1]
        inside.add(line(a[0], a[1] + 1.5, b[0], b[1] + 1.5, stroke=stone.light,
                        stroke_width=2.5, opacity=0.8))
        dark = fade * n / max(1, len(steps) - 1)
        if dark:
            for face in (riser, tread):
                inside.add(polygon(face, fill=INK, opacity=round(dark, 3)))
    # The flight's side under its open edge, stepped along its top.
    top = [(z_far, 0.0)]
    for far, near, h in steps:
        top += [(far, h), (near, h)]
    last = steps[-1][1]
    side = [eye.point(x_side, h, zz) for zz, h in top]
    side += [eye.point(x_side, steps[-1][2] - 0.3, last), eye.point(x_side, -0.3, z_far)]
    inside.add(polygon(side, fill=mix(stone.shadow, INK, 0.45), **ink(LINE_FINE)))
    out = group(inside, polygon(opening, fill="none", **ink()))
    if rail is not None:
        out.add(railing(eye, [(x_side, z_near), (x_side, z_far), (x_wall, z_far)], rail))
    return out


def railing(eye: Viewpoint, path_points: list[tuple[float, float]], rail: Tone = STEEL,
            height: float = 0.95, post_every: float = 0.45) -> El:
    """A railing standing on the floor along the points (x, z), its top rail `height` up."""
    out = group()
    for (xa, za), (xb, zb) in zip(path_points, path_points[1:]):
        length = ((xb - xa) ** 2 + (zb - za) ** 2) ** 0.5
        count = max(1, round(length / post_every))
        for k in range(count + 1):
            t = k / count
            px, pz = xa + (xb - xa) * t, za + (zb - za) * t
            p, q = eye.point(px, 0, pz), eye.point(px, height, pz)
            out.add(line(p[0], p[1], q[0], q[1], stroke=INK, stroke_width=5))
            out.add(line(p[0], p[1], q[0], q[1], stroke=rail.base, stroke_width=2.5))
        a, b = eye.point(xa, height, za), eye.point(xb, height, zb)
        out.add(line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=9, stroke_linecap="round"))
        out.add(line(a[0], a[1], b[0], b[1], stroke=rail.base, stroke_width=5,
                     stroke_linecap="round"))
        out.add(line(a[0], a[1] - 1.5, b[0], b[1] - 1.5, stroke=rail.light, stroke_width=1.5,
                     opacity=0.7))
    return out
