"""The views' one-point perspective in metres, for rooms laid out as a person would build them:
a point `x` metres to the right of the eye, `h` metres above the floor and `z` metres ahead
lands where kit.room.stairs's lens puts it (the horizon at the eye, LAYOUT.md).

    E = Viewpoint()
    E.point(-1.25, 0, 2.3)           # the foot of the left wall, 2.3 m ahead
    E.z_at_floor(570)                # how far off the floor is at y 570 (4.59 m)
    E.front(0.7, 0, 2.0, 0.5, 2.1)   # a locker's front face: the picture rectangle (x, y, w, h)
    E.wall(-1.25, 2.3, 3.3, 2.1)     # a stretch of the left wall, as a SideWall (u in depth)

So a door 2.1 m high or a cupboard 0.85 m high comes out the size the eye expects wherever it
stands, and every picture that places a thing agrees with the others.
"""
from __future__ import annotations

from dataclasses import dataclass, field

from .perspective import Perspective, SideWall
from .room.stairs import FOCAL
from .svg import Point


@dataclass(frozen=True)
class Viewpoint:
    persp: Perspective = field(default_factory=Perspective)
    height: float = 1.3           # the eye, metres above the floor

    def scale(self, z: float) -> float:
        """Pixels per metre at z metres off."""
        return FOCAL / z

    def point(self, x: float, h: float, z: float) -> Point:
        vx, vy = self.persp.vanish
        return vx + x * FOCAL / z, vy - (h - self.height) * FOCAL / z

    def z_at_floor(self, y: float) -> float:
        """How far off the floor lies at height y of the picture (below the horizon)."""
        return FOCAL * self.height / (y - self.persp.vanish[1])

    def front(self, x: float, h: float, z: float, w: float, tall: float
              ) -> tuple[float, float, float, float]:
        """The picture rectangle (x, y, w, h) of a face square to the view: its left edge x
        metres to the side, its foot h metres up, z metres off, w wide and `tall` high."""
        left, bottom = self.point(x, h, z)
        k = self.scale(z)
        return left, bottom - tall * k, w * k, tall * k

    def wall(self, x: float, z_near: float, z_far: float, top: float) -> SideWall:
        """The side wall x metres to the side between z_near and z_far, from the floor (v 0)
        up to `top` metres (v 1): u runs in depth, as kit.SideWall's does."""
        near_top, near_bottom = self.point(x, top, z_near), self.point(x, 0, z_near)
        return self.persp.side_wall(near_top, near_bottom, self.point(x, 0, z_far)[0])

    def quad(self, x0: float, x1: float, h: float, z0: float, z1: float) -> list[Point]:
        """A level patch (a floor opening, a table top) from x0 to x1 and z0 (near) to z1 at
        height h: near-left, near-right, far-right, far-left."""
        return [self.point(x0, h, z0), self.point(x1, h, z0), self.point(x1, h, z1),
                self.point(x0, h, z1)]
