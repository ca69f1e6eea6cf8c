"""One-point perspective: every view's depth lines run to one vanishing point on the horizon
(docs/content/LAYOUT.md: the horizon at y 400, the vanishing point at x 375).

    P = Perspective()
    P.at_y((60, 790), 650)          # the slab's near left corner slid back to the far edge
    P.toward((60, 790), 0.3)        # 30 % of the way to the vanishing point
    P.regions((110, 86, 640, 640))  # the ceiling, walls and floor around a back wall

A box standing square to the view (a cabinet, a slab, a drawer) has its front face flat and
its top, bottom and side faces along lines to the vanishing point; `box_faces` gives them.
"""
from __future__ import annotations

from dataclasses import dataclass

from .sizes import VIEW
from .svg import Point

HORIZON = 400
VANISH_X = 375


@dataclass(frozen=True)
class Perspective:
    vanish: Point = (VANISH_X, HORIZON)
    frame: tuple[float, float] = VIEW

    def toward(self, p: Point, t: float) -> Point:
        """The point t of the way from p to the vanishing point."""
        vx, vy = self.vanish
        return p[0] + (vx - p[0]) * t, p[1] + (vy - p[1]) * t

    def at_y(self, p: Point, y: float) -> Point:
        """The point at height y on the depth line through p."""
        vx, vy = self.vanish
        if p[1] == vy:
            raise ValueError(f"{p} lies on the horizon: its depth line has no other height")
        t = (y - vy) / (p[1] - vy)
        return vx + (p[0] - vx) * t, y

    def at_x(self, p: Point, x: float) -> Point:
        """The point at x on the depth line through p."""
        vx, vy = self.vanish
        if p[0] == vx:
            raise ValueError(f"{p} lies straight below or above the vanishing point")
        t = (x - vx) / (p[0] - vx)
        return x, vy + (p[1] - vy) * t

    def deeper(self, p: Point, k: float) -> Point:
        """The point of the depth line through p that lies k times as far off (k > 1 recedes:
        its offset from the vanishing point shrinks by 1 / k)."""
        vx, vy = self.vanish
        return vx + (p[0] - vx) / k, vy + (p[1] - vy) / k

    def box_faces(self, x: float, y: float, w: float, h: float, depth: float) -> dict:
        """The faces of a box whose front face is the rectangle (x, y, w, h) and whose back
        lies `depth` times as far off (1.3: its depth is 30 % of its distance): "front", and of
        "top", "bottom", "left", "right" those the eye can see, as lists of points."""
        tl, tr, br, bl = (x, y), (x + w, y), (x + w, y + h), (x, y + h)
        btl, btr, bbr, bbl = (self.deeper(p, depth) for p in (tl, tr, br, bl))
        vx, vy = self.vanish
        faces = {"front": [tl, tr, br, bl]}
        if y > vy:
            faces["top"] = [btl, btr, tr, tl]
        if y + h < vy:
            faces["bottom"] = [bl, br, bbr, bbl]
        if x > vx:
            faces["left"] = [btl, tl, bl, bbl]
        if x + w < vx:
            faces["right"] = [tr, btr, bbr, br]
        return faces

    def side_wall(self, near_top: Point, near_bottom: Point, x_far: float) -> "SideWall":
        """A stretch of a side wall (left or right of the vanishing point) between its near
        vertical edge (from near_top down to near_bottom, one x) and the vertical at x_far."""
        return SideWall(self, near_top, near_bottom, x_far)

    def ray_to_frame(self, p: Point) -> Point:
        """Where the depth line through p, followed away from the vanishing point, leaves the
        frame."""
        vx, vy = self.vanish
        dx, dy = p[0] - vx, p[1] - vy
        w, h = self.frame
        ts = []
        if dx > 0:
            ts.append((w - vx) / dx)
        if dx < 0:
            ts.append(-vx / dx)
        if dy > 0:
            ts.append((h - vy) / dy)
        if dy < 0:
            ts.append(-vy / dy)
        t = min(ts)
        return vx + dx * t, vy + dy * t

    def _perimeter(self, p: Point) -> float:
        """Where p lies on the frame's edge, measured clockwise from the top-left corner."""
        w, h = self.frame
        x, y = p
        if abs(y) < 1e-6:
            return x
        if abs(x - w) < 1e-6:
            return w + y
        if abs(y - h) < 1e-6:
            return w + h + (w - x)
        return 2 * w + h + (h - y)

    def _corners_between(self, a: Point, b: Point) -> list[Point]:
        """The frame's corners met going clockwise along its edge from a to b."""
        w, h = self.frame
        corners = [(0.0, (0, 0)), (w, (w, 0)), (w + h, (w, h)), (2 * w + h, (0, h))]
        sa, sb = self._perimeter(a), self._perimeter(b)
        total = 2 * (w + h)
        span = (sb - sa) % total
        out = []
        for s, corner in sorted(((s - sa) % total, c) for s, c in corners):
            if 0 < s < span:
                out.append(corner)
        return out

    def regions(self, back: tuple[float, float, float, float]) -> dict[str, list[Point]]:
        """The ceiling, left and right walls and floor around a back wall (x0, y0, x1, y1),
        reaching the frame, as polygons; "back" is the back wall itself."""
        x0, y0, x1, y1 = back
        tl, tr, br, bl = (x0, y0), (x1, y0), (x1, y1), (x0, y1)
        return {"back": [tl, tr, br, bl], "ceiling": self.sweep(tl, tr),
                "right": self.sweep(tr, br), "floor": self.sweep(br, bl),
                "left": self.sweep(bl, tl)}

    def sweep(self, a: Point, b: Point) -> list[Point]:
        """The area between the depth lines through a and b, from the segment a-b out to the
        frame, b lying clockwise of a as the eye sees them (the floor: a the back wall's
        bottom right, b its bottom left)."""
        ha, hb = self.ray_to_frame(a), self.ray_to_frame(b)
        return [a, ha, *self._corners_between(ha, hb), hb, b]

    def depth_lines(self, start: float, edge: float, spacing: float) -> list[float]:
        """Offsets from the vanishing point (x or y) of lines equally spaced in depth, from the
        one at `start` (a back edge, |start| > 0) toward the frame, while their offset stays
        within |edge|; `spacing` is the step in depth as a share of the start's distance."""
        out = []
        n = 0
        while True:
            remaining = 1 - n * spacing
            if remaining <= 0:
                break
            offset = start / remaining
            if abs(offset) > abs(edge):
                break
            out.append(offset)
            n += 1
        return out


@dataclass(frozen=True)
class SideWall:
    """Points on a side wall seen in perspective: u runs in depth from its near edge (0) to its
    far edge (1), equal steps of u being equal steps in depth; v runs up from the bottom line
    (0) to the top line (1). So a door, a panel or a row of tiles on a side wall is laid out in
    u and v as on a flat wall, and lands where the eye expects it."""
    persp: Perspective
    near_top: Point
    near_bottom: Point
    x_far: float

    def point(self, u: float, v: float) -> Point:
        vx = self.persp.vanish[0]
        inv_near = 1 / (self.near_top[0] - vx)
        inv_far = 1 / (self.x_far - vx)
        x = vx + 1 / (inv_near + (inv_far - inv_near) * u)
        top = self.persp.at_x(self.near_top, x)[1]
        bottom = self.persp.at_x(self.near_bottom, x)[1]
        return x, bottom + (top - bottom) * v

    def quad(self, u0: float, v0: float, u1: float, v1: float) -> list[Point]:
        """The patch u0..u1, v0..v1 as four points: near-bottom, near-top, far-top, far-bottom."""
        return [self.point(u0, v0), self.point(u0, v1), self.point(u1, v1), self.point(u1, v0)]
