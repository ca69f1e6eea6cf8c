"""One light per view: where it is, the wash it casts and the long soft shadows it throws.

    light = Light(source=(600, -80), colour=TUBE_LIGHT)
    pic.add(light.shadow(pic, [(200, 700), (320, 700), (320, 520), (200, 520)], length=180))
    pic.add(form(pic, rect(200, 520, 120, 180), ENAMEL, light=light.toward(260, 610)))
    pic.add(light.wash(pic))
"""
from __future__ import annotations

from dataclasses import dataclass

from .filters import blur
from .paint import linear, radial
from .palette import INK
from .style import unit
from .svg import El, Picture, Point, ellipse, group, polygon, rect


def convex_hull(points: list[Point]) -> list[Point]:
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o: Point, a: Point, b: Point) -> float:
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower: list[Point] = []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    upper: list[Point] = []
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


@dataclass
class Light:
    source: Point                 # where the light is, in the picture's pixels (may lie outside)
    colour: str = "#dcefe3"
    reach: float = 900            # how far its wash carries
    strength: float = 0.22        # opacity of the wash at the source

    def toward(self, x: float, y: float) -> tuple[float, float]:
        """The direction from (x, y) to the light: pass it as `light=` to form()."""
        return unit((self.source[0] - x, self.source[1] - y))

    def away(self, x: float, y: float) -> tuple[float, float]:
        dx, dy = self.toward(x, y)
        return -dx, -dy

    def wash(self, pic: Picture, squash: float = 1.0,
             size: tuple[float, float] | None = None) -> El:
        """The light's glow over everything drawn so far (add it after the room, before film);
        over `size` from the picture's origin, or the whole picture."""
        x, y = self.source
        paint = radial(pic, x, y, self.reach,
                       [(0, self.colour, self.strength), (0.45, self.colour, self.strength * 0.4),
                        (1, self.colour, 0)], ry=self.reach * squash)
        w, h = size or (pic.width, pic.height)
        return rect(0, 0, w, h, fill=paint)

    def shadow(self, pic: Picture, silhouette: list[Point], length: float,
               opacity: float = 0.5, softness: float = 9,
               direction: tuple[float, float] | None = None) -> El:
        """The long soft shadow of a shape standing in the light, thrown away from the source.

        `silhouette` is the outline the shadow starts from (the object's footprint or its
        outline against a wall); the shadow fades over `length` px. `direction` overrides the
        throw (a floor shadow of a wall light falls toward the viewer, not down the wall).
        """
        cx = sum(p[0] for p in silhouette) / len(silhouette)
        cy = sum(p[1] for p in silhouette) / len(silhouette)
        dx, dy = direction if direction else self.away(cx, cy)
        dx, dy = unit((dx, dy))
        tip = [(x + dx * length, y + dy * length) for x, y in silhouette]
        hull = convex_hull(silhouette + tip)
        fade = linear(pic, cx, cy, cx + dx * length, cy + dy * length,
                      [(0, INK, opacity), (0.55, INK, opacity * 0.45), (1, INK, 0)])
        return polygon(hull, fill=fade, filter=blur(pic, softness))

    def contact(self, pic: Picture, cx: float, cy: float, rx: float, ry: float,
                opacity: float = 0.55) -> El:
        """The dark soft patch right under a thing standing on the floor."""
        paint = radial(pic, cx, cy, rx, [(0, INK, opacity), (0.7, INK, opacity * 0.5),
                                          (1, INK, 0)], ry=ry)
        return ellipse(cx, cy, rx, ry, fill=paint)

    def pool(self, pic: Picture, cx: float, cy: float, rx: float, ry: float,
             opacity: float = 0.35) -> El:
        """A pool of this light on a surface (the floor under a lamp)."""
        paint = radial(pic, cx, cy, rx, [(0, self.colour, opacity), (1, self.colour, 0)], ry=ry)
        return ellipse(cx, cy, rx, ry, fill=paint)

    def beam(self, pic: Picture, top: tuple[Point, Point], bottom: tuple[Point, Point],
             opacity: float = 0.18) -> El:
        """A cone of light from the edge `top` (two points) spreading to `bottom`."""
        (ax, ay), (bx, by) = top
        (cx, cy), (ex, ey) = bottom
        mid_top = ((ax + bx) / 2, (ay + by) / 2)
        mid_bottom = ((cx + ex) / 2, (cy + ey) / 2)
        paint = linear(pic, *mid_top, *mid_bottom,
                       [(0, self.colour, opacity), (1, self.colour, 0)])
        return group(polygon([(ax, ay), (bx, by), (ex, ey), (cx, cy)], fill=paint),
                     filter=blur(pic, 6))

