"""Boxes in the views' space, given in metres (kit.space.Space): a cabinet, a chest, a bed's
frame, a crate, each square to the view. `block` draws the faces the eye can see, shaded by
the view's light, and returns them so what belongs on a face (a drawer, a lock, a label) can be
laid on it (`on_front`, `on_top`, `front_rect`).

    S = Space()
    box = block(pic, S, (0.2, 0.8), (0, 0.55), (2.1, 2.5), ENAMEL, light=light)
    pic.add(box.group)
    box.faces["front"]          # its front face: top-left, top-right, bottom-right, bottom-left
"""
from __future__ import annotations

from dataclasses import dataclass

from ..palette import Tone
from ..space import Space
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, group, polygon


@dataclass
class Block:
    group: El
    faces: dict[str, list[Point]]
    space: Space
    x: tuple[float, float]
    h: tuple[float, float]
    z: tuple[float, float]

    def on_front(self, s: float, t: float) -> Point:
        """The point s across the front face (0 left, 1 right) and t up it (0 foot, 1 top)."""
        return self.space.point(self.x[0] + (self.x[1] - self.x[0]) * s,
                                self.h[0] + (self.h[1] - self.h[0]) * t, self.z[0])

    def on_top(self, s: float, d: float) -> Point:
        """The point s across the top (0 left, 1 right) and d back from its near edge (0) to
        its far edge (1)."""
        return self.space.point(self.x[0] + (self.x[1] - self.x[0]) * s, self.h[1],
                                self.z[0] + (self.z[1] - self.z[0]) * d)

    def front_rect(self, s0: float, t0: float, s1: float, t1: float) -> tuple:
        """The rectangle (x, y, w, h) of the part of the front face between (s0, t0) and (s1,
        t1): a drawer front, a door, a plate."""
        (ax, ay), (bx, by) = self.on_front(s0, t1), self.on_front(s1, t0)
        return ax, ay, bx - ax, by - ay


def block(pic: Picture, space: Space, x: tuple[float, float], h: tuple[float, float],
          z: tuple[float, float], tone: Tone, light=TOP_LEFT, top: "Tone | str | None" = None,
          line: float = LINE) -> Block:
    """The box from x[0] to x[1] metres across, h[0] to h[1] up and z[0] to z[1] off: its
    front, and the top, the bottom, the left or the right face where the eye sees them. The
    top is drawn in `top` (the tone's highlight unless given), the sides in its shadow."""
    (x0, x1), (h0, h1), (z0, z1) = x, h, z
    p = space.point
    faces = {"front": [p(x0, h1, z0), p(x1, h1, z0), p(x1, h0, z0), p(x0, h0, z0)]}
    if h1 < space.eye:
        faces["top"] = [p(x0, h1, z1), p(x1, h1, z1), p(x1, h1, z0), p(x0, h1, z0)]
    if h0 > space.eye:
        faces["bottom"] = [p(x0, h0, z0), p(x1, h0, z0), p(x1, h0, z1), p(x0, h0, z1)]
    if x0 > 0:
        faces["left"] = [p(x0, h1, z1), p(x0, h1, z0), p(x0, h0, z0), p(x0, h0, z1)]
    if x1 < 0:
        faces["right"] = [p(x1, h1, z0), p(x1, h1, z1), p(x1, h0, z1), p(x1, h0, z0)]
    out = group()
    for side in ("left", "right", "bottom"):
        if side in faces:
            out.add(polygon(faces[side], fill=tone.shadow, **ink(line)))
    if "top" in faces:
        out.add(polygon(faces["top"], fill=tone.light if top is None else str(top),
                        **ink(line)))
    (fx, fy), (gx, gy) = faces["front"][0], faces["front"][2]
    out.add(form(pic, polygon(faces["front"]), tone, light=light,
                 shadow=max(3, (gx - fx) * 0.03), highlight=2, line=line))
    return Block(out, faces, space, x, h, z)
