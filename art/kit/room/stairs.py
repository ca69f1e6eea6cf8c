"""A flight of stairs rising straight away from the viewer, drawn from real step sizes with
the view's eye height, so the steps shrink and climb the way the eye expects."""
from __future__ import annotations

from ..paint import linear
from ..palette import INK, SLATE, STEEL, Tone
from ..perspective import Perspective
from ..style import LINE_FINE, ink
from ..svg import El, Picture, group, line, polygon

FOCAL = 600        # px per metre at one metre off: the views' lens


def stairs_up(pic: Picture, persp: Perspective, x0: float, x1: float, y_bottom: float,
              steps: int = 20, eye: float = 1.3, rise: float = 0.17, run: float = 0.28,
              stone: Tone = SLATE, rail: Tone | None = STEEL, fade: float = 0.85) -> El:
    """The flight whose first riser stands on the floor from x0 to x1 at y_bottom (below the
    horizon): `steps` steps of `rise` and `run` metres seen from `eye` metres up; the risers
    face the viewer, the treads below eye height show their tops, and the far steps fade into
    the dark by `fade`. Handrails run up both sides unless `rail` is None."""
    vx, horizon = persp.vanish
    z0 = FOCAL * eye / (y_bottom - horizon)
    left, right = (x0 - vx) * z0 / FOCAL, (x1 - vx) * z0 / FOCAL

    def at(x_world: float, height: float, z: float):
        return vx + x_world * FOCAL / z, horizon - (height - eye) * FOCAL / z

    out = group()
    for k in reversed(range(steps)):
        z, z_next = z0 + k * run, z0 + (k + 1) * run
        low, high = k * rise, (k + 1) * rise
        dark = fade * k / max(1, steps - 1)
        riser = [at(left, high, z), at(right, high, z), at(right, low, z), at(left, low, z)]
        tread = [at(left, high, z_next), at(right, high, z_next), at(right, high, z),
                 at(left, high, z)]
        if high < eye:
            out.add(polygon(tread, fill=stone.shadow, **ink(LINE_FINE)))
        out.add(polygon(riser, fill=stone.base, **ink(LINE_FINE)))
        out.add(line(riser[0][0], riser[0][1] + 1.5, riser[1][0], riser[1][1] + 1.5,
                     stroke=stone.light, stroke_width=1.2, opacity=0.5))
        if dark:
            out.add(polygon(riser, fill=INK, opacity=round(dark, 3)))
            if high < eye:
                out.add(polygon(tread, fill=INK, opacity=round(dark, 3)))
    if rail is not None:
        top_z = z0 + steps * run
        for side in (left, right):
            inward = 0.12 if side < 0 else -0.12
            a = at(side + inward, 0.9, z0)
            b = at(side + inward, 0.9 + steps * rise, top_z)
            out.add(line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=6,
                         stroke_linecap="round"))
            out.add(line(a[0], a[1], b[0], b[1], stroke=rail.base, stroke_width=3,
                         stroke_linecap="round"))
            for k in range(0, steps, 3):
                foot = at(side + inward, k * rise + rise, z0 + k * run + run * 0.5)
                head = at(side + inward, k * rise + rise + 0.9, z0 + k * run + run * 0.5)
                out.add(line(foot[0], foot[1], head[0], head[1], stroke=rail.shadow,
                             stroke_width=2))
    top = at(left, steps * rise, z0 + steps * run)[1]
    out.add(polygon([(x0, y_bottom), (x1, y_bottom), (x1, top), (x0, top)],
                    fill=linear(pic, 0, top, 0, y_bottom, [(0, INK, 0.5), (1, INK, 0)])))
    return out
