"""Things set in a side wall seen in perspective (a kit.perspective.SideWall, u along the
depth, v up the wall): a door, shut or standing open on what lies beyond; a window, whole or
broken; a box fixed to the wall that stands proud of it.

    wall = Space().side_wall(1.41, 2.69, 4.9)
    side_wall_door(pic, wall, 0.08, 0.92, 0.7, state="open", beyond=rect(600, 200, 90, 400))
    side_wall_window(pic, wall, 0.15, 0.36, 0.85, 0.72, broken=True)
    side_wall_box(pic, wall, 0.2, 0.4, 0.5, 0.7, proud=0.1, tone=ENAMEL)
"""
from __future__ import annotations

import math

from ..noise import crack, rng
from ..paint import linear
from ..palette import CHROME, GLASS, INK, NIGHT, SLATE, STEEL, Tone
from ..perspective import SideWall
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, group, line, polygon, polyline, url


def _clip(pic: Picture, points: list[Point]) -> str:
    return url(pic.define_new("clip", lambda i: El("clipPath", polygon(points), id=i)))


def _mid(a: Point, b: Point, t: float) -> Point:
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def side_wall_door(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float,
              state: str = "closed", leaf: Tone = STEEL, frame: Tone = CHROME,
              window: bool = True, swing: float = 0.35,
              beyond: El | None = None, light=TOP_LEFT) -> El:
    """A door in the wall from u0 to u1, from the floor up to v1, in its frame. "closed": the
    leaf with a wired window (`window`), a sunk panel, a kick plate and a lever handle on its
    near side. "open": the dark doorway, `beyond` (what shows through it, in the view's
    coordinates; the doorway clips it) and the leaf swung in on its far hinge, seen face on
    across `swing` of the opening."""
    if state not in ("closed", "open"):
        raise ValueError(f"door state is 'closed' or 'open', not {state!r}")
    border = (u1 - u0) * 0.06
    out = group(form(pic, polygon(wall.quad(u0 - border, 0, u1 + border, v1 + 0.035)), frame,
                     light=light, shadow=4, highlight=2))
    opening = wall.quad(u0, 0, u1, v1)
    out.add(polygon(opening, fill=INK))
    if state == "closed":
        out.add(_leaf(pic, wall, u0, u1, v1, leaf, window, light))
        return out
    near_bottom, near_top, far_top, far_bottom = opening
    out.add(polygon(opening, fill=linear(pic, 0, far_top[1], 0, near_bottom[1],
                                         [(0, INK), (0.7, NIGHT.shadow), (1, NIGHT.base)])))
    if beyond is not None:
        out.add(group(beyond, clip_path=_clip(pic, opening)))
    # The leaf, swung in on the far jamb: face on, standing in the room beyond.
    edge_x = far_bottom[0] + (near_bottom[0] - far_bottom[0]) * swing
    leaf_face = [far_bottom, far_top, (edge_x, far_top[1]), (edge_x, far_bottom[1])]
    out.add(group(form(pic, polygon(leaf_face), leaf, light=light, shadow=6, highlight=2),
                  polygon(leaf_face, fill=INK, opacity=0.45),
                  clip_path=_clip(pic, opening)))
    out.add(polygon(opening, fill="none", **ink()))
    return out


def _leaf(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float, leaf: Tone,
          window: bool, light) -> El:
    out = group(form(pic, polygon(wall.quad(u0, 0, u1, v1)), leaf, light=light, shadow=7,
                     highlight=3))
    du = u1 - u0
    out.add(polygon(wall.quad(u0 + du * 0.14, v1 * 0.14, u1 - du * 0.14, v1 * 0.44),
                    fill=leaf.shadow, opacity=0.55, **ink(1.5)))
    out.add(polygon(wall.quad(u0 + du * 0.03, 0.005, u1 - du * 0.03, v1 * 0.085),
                    fill=CHROME.shadow, **ink(1.5)))
    if window:
        glass = wall.quad(u0 + du * 0.3, v1 * 0.58, u1 - du * 0.3, v1 * 0.88)
        out.add(polygon(wall.quad(u0 + du * 0.27, v1 * 0.56, u1 - du * 0.27, v1 * 0.9),
                        fill=leaf.shadow, **ink()))
        out.add(polygon(glass, fill=linear(pic, glass[0][0], glass[1][1], glass[3][0],
                                           glass[0][1], [(0, GLASS.base), (1, GLASS.shadow)])))
        wires = group(stroke=INK, stroke_width=1, opacity=0.35)
        for k in range(1, 4):
            t = k / 4
            a, b = _mid(glass[0], glass[3], t), _mid(glass[1], glass[2], t)
            wires.add(line(a[0], a[1], b[0], b[1]))
            c, d = _mid(glass[0], glass[1], t), _mid(glass[3], glass[2], t)
            wires.add(line(c[0], c[1], d[0], d[1]))
        out.add(wires)
        out.add(polygon(glass, fill="none", **ink()))
    # The lever handle near the leaf's near edge, pointing toward the hinge.
    rose = wall.point(u0 + du * 0.1, v1 * 0.47)
    k = abs(wall.point(u0, 1)[1] - wall.point(u0, 0)[1]) / 600
    tip = wall.point(u0 + du * 0.22, v1 * 0.47)
    out.add(line(rose[0], rose[1], tip[0], tip[1], stroke=INK, stroke_width=9 * k + 4,
                 stroke_linecap="round"))
    out.add(line(rose[0], rose[1], tip[0], tip[1], stroke=CHROME.base, stroke_width=9 * k,
                 stroke_linecap="round"))
    return out


def side_wall_window(pic: Picture, wall: SideWall, u0: float, v0: float, u1: float, v1: float,
                frame: Tone = SLATE, sky: tuple[str, str] = ("#26313d", "#0d1117"),
                panes: tuple[int, int] = (2, 2), broken: bool = False,
                outside: El | None = None, seed: int | str = 1) -> El:
    """A window in the wall between (u0, v0) and (u1, v1): its frame, the night in the glass
    (`outside`, what lies beyond it, clipped by the glass like side_wall_door's `beyond`), the
    glazing bars and a sill. `broken` knocks a jagged hole through the near pane, cracks running
    from it and shards lying on the sill."""
    r = rng(seed)
    du, dv = u1 - u0, v1 - v0
    out = group(polygon(wall.quad(u0 - du * 0.05, v0 - dv * 0.04, u1 + du * 0.05,
                                  v1 + dv * 0.04), fill=frame.shadow, **ink()))
    glass = wall.quad(u0, v0, u1, v1)
    out.add(polygon(glass, fill=linear(pic, glass[0][0], glass[1][1], glass[3][0], glass[0][1],
                                       [(0, sky[0]), (1, sky[1])])))
    if outside is not None:
        out.add(group(outside, clip_path=_clip(pic, glass)))
    cols, rows = panes
    hole = None
    if broken:
        # A star of glass knocked out of the near pane: sharp points between its spikes.
        cu, cv = u0 + du * 0.27, v0 + dv * 0.45
        hole = []
        for k in range(14):
            a = 6.2832 * k / 14 + r.uniform(-0.12, 0.12)
            reach = r.uniform(0.55, 1.0) if k % 2 == 0 else r.uniform(0.2, 0.4)
            hole.append(wall.point(cu + du * 0.2 * reach * math.cos(a),
                                   cv + dv * 0.32 * reach * math.sin(a)))
        out.add(polygon(glass, fill="#a8bfcb", opacity=0.08))
        if outside is not None:
            out.add(group(outside, clip_path=_clip(pic, hole)))
        out.add(polygon(hole, fill=INK, opacity=0.25))
        crazing = group(fill="none", stroke="#c9d6dc", stroke_width=1, opacity=0.45)
        for k, (px, py) in enumerate(hole[::2]):
            pts = crack(r, px, py, r.uniform(14, 40), r.uniform(0, 360), steps=3)
            crazing.add(polyline(pts))
        out.add(crazing)
        out.add(polygon(hole, fill="none", stroke="#dfe8ec", stroke_width=1.2, opacity=0.6,
                        stroke_linejoin="miter"))
    else:
        out.add(polygon(glass, fill="#a8bfcb", opacity=0.08))
        out.add(polygon([_mid(glass[0], glass[3], 0.15), _mid(glass[1], glass[2], 0.45),
                         _mid(glass[1], glass[2], 0.6), _mid(glass[0], glass[3], 0.3)],
                        fill="#ffffff", opacity=0.06))
    bars = group(stroke=frame.base, stroke_width=4, stroke_linecap="round")
    for k in range(1, cols):
        a, b = wall.point(u0 + du * k / cols, v0), wall.point(u0 + du * k / cols, v1)
        bars.add(line(a[0], a[1], b[0], b[1]))
    for k in range(1, rows):
        a, b = wall.point(u0, v0 + dv * k / rows), wall.point(u1, v0 + dv * k / rows)
        bars.add(line(a[0], a[1], b[0], b[1]))
    out.add(bars)
    out.add(polygon(glass, fill="none", **ink(LINE_FINE)))
    sill = wall.quad(u0 - du * 0.08, v0 - dv * 0.07, u1 + du * 0.08, v0 - dv * 0.02)
    out.add(polygon(sill, fill=frame.light, **ink(1.5)))
    if broken:
        for _ in range(5):
            p = wall.point(u0 + du * r.uniform(0.1, 0.6), v0 - dv * 0.035)
            s = r.uniform(3, 7)
            out.add(polygon([(p[0] - s, p[1] + 1), (p[0] + s * 0.2, p[1] - s * 0.8),
                             (p[0] + s, p[1] + 1)], fill="#b9c8cf", opacity=0.8,
                            stroke=INK, stroke_width=0.8))
    return out


def proud_face(wall: SideWall, quad: list[Point], proud: float) -> list[Point]:
    """The quad of `wall` brought `proud` (a share of the wall's distance to the side) out
    toward the middle of the view: the face of something standing off the wall. Heights do
    not change when a point comes off a side wall; only its distance to the side does."""
    vx = wall.persp.vanish[0]
    return [(vx + (x - vx) * (1 - proud), y) for x, y in quad]


def side_wall_box(pic: Picture, wall: SideWall, u0: float, v0: float, u1: float, v1: float,
             proud: float = 0.08, tone: Tone = STEEL, light=TOP_LEFT,
             line_weight: float = LINE) -> dict:
    """A box fixed to the wall over (u0, v0)..(u1, v1), standing `proud` off it: its face
    (parallel to the wall) and its near end (square to the view). Returns {"group": the
    drawing, "face": the face's four points (near-bottom, near-top, far-top, far-bottom)}, so
    what is mounted on the face can be laid on it."""
    back = wall.quad(u0, v0, u1, v1)
    face = proud_face(wall, back, proud)
    end = [back[0], back[1], face[1], face[0]]
    out = group(form(pic, polygon(end), tone, light=light, shadow=4, highlight=2,
                     line=line_weight))
    out.add(form(pic, polygon(face), tone, light=light, shadow=5, highlight=2, line=line_weight))
    return {"group": out, "face": face}


def face_point(wall: SideWall, u: float, v: float, proud: float) -> Point:
    """The point (u, v) of the wall brought `proud` off it: where a thing lies on the face of
    a side_wall_box(..., proud=proud) (u and v as on the wall)."""
    return proud_face(wall, [wall.point(u, v)], proud)[0]
