"""Furniture built in the room's own metres and seen from the eye, in the views' one-point
perspective: a box (a slab, a leg, a drawer's case) shows the faces the eye can see, each shaded
by the view's light; chairs and tables are made of such boxes, so a room full of them stands
right without placing each corner by hand.

    EYE = Eye()                                     # 1.3 m up, the views' lens
    EYE.at(-0.5, 0.75, 2.0)                         # a point half a metre left, table high, 2 m off
    solid(pic, EYE, -0.5, 0.4, 0.72, 0.76, 1.6, 3.4, WOOD, light=(0, -1))     # a table's top
"""
from __future__ import annotations

from dataclasses import dataclass

from ..palette import INK, Tone
from ..perspective import Perspective
from ..style import LINE, LINE_FINE, TOP_LEFT, form
from ..svg import El, Picture, Point, group, polygon
from .stairs import FOCAL


@dataclass(frozen=True)
class Eye:
    """The viewer: `height` metres above the floor, looking straight down the room toward the
    perspective's vanishing point; x runs across (negative left), h up, z away (metres)."""
    persp: Perspective = Perspective()
    height: float = 1.3

    def at(self, x: float, h: float, z: float) -> Point:
        vx, horizon = self.persp.vanish
        return vx + x * FOCAL / z, horizon - (h - self.height) * FOCAL / z

    def scale(self, z: float) -> float:
        """Picture pixels per metre at depth z."""
        return FOCAL / z

    def depth_of_floor(self, y: float) -> float:
        """How far off the floor lies at picture height y (below the horizon)."""
        return self.height * FOCAL / (y - self.persp.vanish[1])

    def faces(self, x0: float, x1: float, h0: float, h1: float, z0: float,
              z1: float) -> dict[str, list[Point]]:
        """The faces of the box x0..x1, h0..h1, z0..z1 the eye can see, far ones first:
        "top" or "bottom", "left" or "right" (the side faces), "front" (facing the eye)."""
        a = self.at
        out: dict[str, list[Point]] = {}
        if h1 < self.height:
            out["top"] = [a(x0, h1, z1), a(x1, h1, z1), a(x1, h1, z0), a(x0, h1, z0)]
        elif h0 > self.height:
            out["bottom"] = [a(x0, h0, z0), a(x1, h0, z0), a(x1, h0, z1), a(x0, h0, z1)]
        if x0 > 0:
            out["left"] = [a(x0, h1, z1), a(x0, h1, z0), a(x0, h0, z0), a(x0, h0, z1)]
        elif x1 < 0:
            out["right"] = [a(x1, h1, z0), a(x1, h1, z1), a(x1, h0, z1), a(x1, h0, z0)]
        out["front"] = [a(x0, h1, z0), a(x1, h1, z0), a(x1, h0, z0), a(x0, h0, z0)]
        return out


def solid(pic: Picture, eye: Eye, x0: float, x1: float, h0: float, h1: float, z0: float,
          z1: float, tone: Tone, light=TOP_LEFT, line: float = LINE) -> El:
    """A box the size of a thing in the room, its visible faces shaded: the top or bottom in
    the tone's light or shadow, the side in its shadow, the front formed by the light."""
    out = group()
    for name, points in eye.faces(x0, x1, h0, h1, z0, z1).items():
        if name == "front":
            out.add(form(pic, polygon(points), tone, light=light, shadow=3, highlight=1.5,
                         line=line))
        else:
            fill = tone.light if name == "top" else tone.shadow
            out.add(polygon(points, fill=fill, stroke=INK, stroke_width=line,
                            stroke_linejoin="round"))
    return out


def table_solid(pic: Picture, eye: Eye, x0: float, x1: float, z0: float, z1: float,
                top: Tone, legs: Tone | None = None, height: float = 0.75,
                thickness: float = 0.04, apron: float = 0.08, leg: float = 0.05,
                light=TOP_LEFT) -> El:
    """A table x0..x1 wide and z0..z1 deep, `height` high: four legs, an apron under the top
    (`apron` deep), the top slab."""
    legs = legs or top
    out = group()
    low = height - thickness
    for lx, lz in ((x0 + 0.04, z1 - 0.04), (x1 - 0.04 - leg, z1 - 0.04), (x0 + 0.04, z0 + 0.04 + leg),
                   (x1 - 0.04 - leg, z0 + 0.04 + leg)):
        out.add(solid(pic, eye, lx, lx + leg, 0, low, lz - leg, lz, legs, light=light,
                      line=LINE_FINE))
    if apron:
        out.add(solid(pic, eye, x0 + 0.03, x1 - 0.03, low - apron, low, z0 + 0.03, z1 - 0.03,
                      legs, light=light, line=LINE_FINE))
    out.add(solid(pic, eye, x0, x1, low, height, z0, z1, top, light=light))
    return out


def chair(pic: Picture, eye: Eye, x: float, z: float, facing: str, seat: Tone,
          frame: Tone | None = None, light=TOP_LEFT, size: float = 0.44) -> El:
    """A plain chair standing with its seat's centre at (x, z), its sitter facing `facing`:
    "left", "right", "away" (the back toward the eye) or "toward". Legs, seat, back."""
    frame = frame or seat
    half = size / 2
    x0, x1, z0, z1 = x - half, x + half, z - half, z + half
    seat_h, back_h, leg = 0.45, 0.92, 0.035
    back = {"left": (x1 - 0.04, x1, z0, z1), "right": (x0, x0 + 0.04, z0, z1),
            "away": (x0, x1, z0, z0 + 0.04), "toward": (x0, x1, z1 - 0.04, z1)}
    if facing not in back:
        raise ValueError(f"a chair faces 'left', 'right', 'away' or 'toward', not {facing!r}")
    bx0, bx1, bz0, bz1 = back[facing]
    parts = []
    for lx, lz in ((x0, z1), (x1 - leg, z1), (x0, z0 + leg), (x1 - leg, z0 + leg)):
        parts.append((lz, solid(pic, eye, lx, lx + leg, 0, seat_h - 0.04, lz - leg, lz, frame,
                                light=light, line=LINE_FINE)))
    seat_el = solid(pic, eye, x0, x1, seat_h - 0.05, seat_h, z0, z1, seat, light=light,
                    line=LINE_FINE)
    back_el = solid(pic, eye, bx0, bx1, seat_h + 0.12, back_h, bz0, bz1, seat, light=light,
                    line=LINE_FINE)
    posts = [solid(pic, eye, px, px + leg, seat_h, back_h - 0.02, pz - leg, pz, frame,
                   light=light, line=LINE_FINE)
             for px, pz in _back_posts(facing, bx0, bx1, bz0, bz1, leg)]
    out = group(*[el for _, el in sorted(parts, key=lambda p: -p[0])])
    # The back goes over the seat when it stands between the seat and the eye.
    back_nearer = {"away": True, "toward": False, "right": x > 0, "left": x < 0}[facing]
    if back_nearer:
        out.add(seat_el, *posts, back_el)
    else:
        out.add(*posts, back_el, seat_el)
    return out


def _back_posts(facing: str, bx0: float, bx1: float, bz0: float, bz1: float,
                leg: float) -> list[tuple[float, float]]:
    if facing in ("left", "right"):
        return [(bx0, bz1), (bx0, bz0 + leg)]
    return [(bx0, bz1), (bx1 - leg, bz1)]
