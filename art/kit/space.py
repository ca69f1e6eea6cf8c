"""The views' one-point perspective in metres: where a point `x` metres right of the eye, `h`
metres above the floor and `z` metres ahead lands in the picture, with the lens and the eye
height kit.room.stairs draws its flights with (the horizon at the eye, LAYOUT.md).

    S = Space()
    S.point(-1.4, 0, 2.5)        # the foot of the left wall, 2.5 m ahead
    S.z_at_floor(690)            # how far off the floor is at y 690
    S.side_wall(1.4, 2.7, 4.9)   # the right wall between 2.7 m and 4.9 m, floor to ceiling

So a door 2.1 m high and a cabinet 0.9 m deep come out the size the eye expects wherever they
stand, and two pictures that place one thing agree.
"""
from __future__ import annotations

from dataclasses import dataclass, field

from .perspective import Perspective, SideWall
from .room.stairs import FOCAL
from .svg import Point


@dataclass(frozen=True)
class Space:
    persp: Perspective = field(default_factory=Perspective)
    eye: float = 1.3          # metres above the floor
    ceiling: float = 3.0      # metres: the top line of the side walls

    def scale(self, z: float) -> float:
        """Pixels per metre at z metres off."""
        return FOCAL / z

    def point(self, x: float, h: float, z: float) -> Point:
        vx, vy = self.persp.vanish
        return vx + x * FOCAL / z, vy - (h - self.eye) * FOCAL / z

    def z_at_floor(self, y: float) -> float:
        """How far off the floor lies at height y of the picture (below the horizon)."""
        return FOCAL * self.eye / (y - self.persp.vanish[1])

    def z_at(self, x_picture: float, x: float) -> float:
        """How far off a point x metres to the side lies when it shows at x_picture."""
        return FOCAL * x / (x_picture - self.persp.vanish[0])

    def lateral(self, x_picture: float, z: float) -> float:
        """How far to the side (metres) a point at x_picture lies at z metres off."""
        return (x_picture - self.persp.vanish[0]) * z / FOCAL

    def rect(self, x: float, h: float, z: float, w: float, height: float) -> tuple:
        """The picture rectangle (x, y, w, h) of a frontal face: its left edge x metres to the
        side, its foot h metres up, at z metres off, w metres wide and `height` tall."""
        left, bottom = self.point(x, h, z)
        k = self.scale(z)
        return left, bottom - height * k, w * k, height * k

    def side_wall(self, x: float, z_near: float, z_far: float,
                  top: float | None = None) -> SideWall:
        """The side wall x metres to the side between z_near and z_far, from the floor (v 0)
        up to `top` metres (v 1; the ceiling unless given)."""
        top = self.ceiling if top is None else top
        near_top, near_bottom = self.point(x, top, z_near), self.point(x, 0, z_near)
        return self.persp.side_wall(near_top, near_bottom, self.point(x, 0, z_far)[0])
