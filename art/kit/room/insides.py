"""The dark inside of an opening in a box standing square to the view (a locker, a cupboard,
a cistern): its back and the inner walls the eye can see from where it stands."""
from __future__ import annotations

from ..paint import linear
from ..palette import INK, Tone
from ..perspective import Perspective
from ..svg import El, Picture, Point, group, polygon, rect, url


def inside_back(persp: Perspective, x: float, y: float, w: float, h: float,
                depth: float) -> list[Point]:
    """The back of the opening (x, y, w, h) lying `depth` times as far off, as four points
    (top-left, top-right, bottom-right, bottom-left)."""
    return [persp.deeper(p, depth) for p in ((x, y), (x + w, y), (x + w, y + h), (x, y + h))]


def opening_clip(pic: Picture, x: float, y: float, w: float, h: float) -> str:
    """A clip to the opening: what lies inside shows only through it."""
    return url(pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i)))


def hollow(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
           depth: float, tone: Tone, light_share: float = 0.45) -> El:
    """The opening (x, y, w, h) going back `depth` times as far: the inner walls that face
    the eye (the side away from the view's centre, the ceiling above the eye, the floor below
    it) in the shadow of `tone` at `light_share`, the back falling into the dark."""
    back = inside_back(persp, x, y, w, h, depth)
    vx, vy = persp.vanish
    out = group(rect(x, y, w, h, fill=INK), clip_path=opening_clip(pic, x, y, w, h))
    walls = []
    if x > vx:
        walls.append([(x + w, y), back[1], back[2], (x + w, y + h)])
    if x + w < vx:
        walls.append([(x, y), back[0], back[3], (x, y + h)])
    if y < vy:
        walls.append([(x, y), (x + w, y), back[1], back[0]])
    if y + h > vy:
        walls.append([(x, y + h), (x + w, y + h), back[2], back[3]])
    for wall in walls:
        # Lit a little at the opening's edge, falling into the dark toward the back.
        mx = (wall[0][0] + wall[3][0]) / 2, (wall[0][1] + wall[3][1]) / 2
        bx = (wall[1][0] + wall[2][0]) / 2, (wall[1][1] + wall[2][1]) / 2
        out.add(polygon(wall, fill=linear(pic, *mx, *bx, [(0, tone.shadow, light_share),
                                                          (1, tone.shadow, light_share * 0.2)])))
    out.add(polygon(back, fill=tone.shadow, opacity=light_share * 0.25))
    return out
