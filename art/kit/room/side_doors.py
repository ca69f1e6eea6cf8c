"""Doors on a side wall seen in one-point perspective: the frame, the leaf with its panels and
lever, a room number plate beside it; shut, or standing open on the room behind. Laid out on a
SideWall in u (depth, 0 near) and v (height, 0 the floor), like the elevator's doors."""
from __future__ import annotations

from typing import Callable

from ..paint import linear
from ..palette import BRASS, CHROME, INK, NIGHT, WOOD, Tone
from ..perspective import SideWall
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, group, line, polygon, url


def _lerp(a: Point, b: Point, t: float) -> Point:
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def side_door(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float,
              state: str = "closed", leaf: Tone = WOOD, frame: Tone = CHROME,
              panels: int = 2, hinge: str = "far", window: bool = False,
              beyond: Callable[[list[Point]], El] | None = None, light=TOP_LEFT) -> El:
    """A door on the side wall from depth u0 to u1 and from the floor up to v1, frame round
    it. `state` "closed" or "open": open, the doorway is dark (or shows `beyond(opening)`, what
    the room behind shows through the opening, given as its four corners) and the leaf stands
    swung into the room from its `hinge` edge ("far" or "near")."""
    if state not in ("closed", "open"):
        raise ValueError(f"door state is 'closed' or 'open', not {state!r}")
    du, dv = (u1 - u0) * 0.09, v1 * 0.035
    out = group(form(pic, polygon(wall.quad(u0 - du, 0, u1 + du, v1 + dv)), frame, light=light,
                     shadow=4, highlight=2))
    opening = wall.quad(u0, 0, u1, v1)
    out.add(polygon(opening, fill=INK))
    # The reveal: the depth of the wall, seen on the far jamb.
    near_bottom, near_top, far_top, far_bottom = opening
    reveal = [far_bottom, far_top, _lerp(far_top, near_top, 0.08), _lerp(far_bottom, near_bottom, 0.08)]
    if state == "closed":
        out.add(_leaf(pic, wall, u0, u1, v1, leaf, panels, hinge, window, light))
        out.add(polygon(reveal, fill=frame.shadow, **ink(LINE_FINE)))
        return out
    top = min(p[1] for p in opening)
    bottom = max(p[1] for p in opening)
    out.add(polygon(opening, fill=linear(pic, 0, top, 0, bottom,
                                         [(0, INK), (0.7, NIGHT.shadow), (1, NIGHT.base)])))
    if beyond is not None:
        clip = pic.define_new("clip", lambda i: El("clipPath", polygon(opening), id=i))
        out.add(group(beyond(opening), clip_path=url(clip)))
    out.add(polygon(reveal, fill=frame.shadow, **ink(LINE_FINE)))
    # The leaf swung in: seen edge-on past the jamb it hangs from, a dark sliver of its face.
    a_bottom, a_top = (far_bottom, far_top) if hinge == "far" else (near_bottom, near_top)
    toward = near_bottom if hinge == "far" else far_bottom
    swing = 0.16 if hinge == "far" else 0.3
    out.add(form(pic, polygon([a_bottom, a_top, _lerp(a_top, (toward[0], a_top[1]), swing),
                               _lerp(a_bottom, toward, swing)]), leaf, light=light, shadow=3,
                 highlight=1.5))
    return out


def _leaf(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float, leaf: Tone,
          panels: int, hinge: str, window: bool, light) -> El:
    out = group(form(pic, polygon(wall.quad(u0, 0, u1, v1)), leaf, light=light, shadow=6,
                     highlight=2))
    span = u1 - u0
    # Sunk panels, one above another, and a kick plate.
    gap = 0.09
    top = v1 * (0.56 if window else 0.93)
    height = (top - v1 * 0.12 - gap * v1 * (panels - 1) * 0.3) / max(panels, 1)
    for k in range(panels):
        pv0 = v1 * 0.12 + k * (height + gap * v1 * 0.3)
        quad = wall.quad(u0 + span * 0.16, pv0, u1 - span * 0.16, pv0 + height)
        out.add(polygon(quad, fill=leaf.shadow, opacity=0.55, **ink(1.4)))
        lit_edge = quad[1:3]
        out.add(line(*lit_edge[0], *lit_edge[1], stroke=leaf.light, stroke_width=1.4, opacity=0.6))
    out.add(polygon(wall.quad(u0 + span * 0.03, 0.005, u1 - span * 0.03, v1 * 0.08),
                    fill=CHROME.shadow, **ink(1.2)))
    if window:
        glass = wall.quad(u0 + span * 0.22, v1 * 0.64, u1 - span * 0.22, v1 * 0.9)
        out.add(polygon(glass, fill=INK, **ink(LINE)))
        out.add(polygon([_lerp(glass[0], glass[3], 0.2), _lerp(glass[1], glass[2], 0.45),
                         _lerp(glass[1], glass[2], 0.62), _lerp(glass[0], glass[3], 0.37)],
                        fill="#ffffff", opacity=0.06))
    # The lever on the side the door opens from.
    hu = u0 + span * 0.12 if hinge == "far" else u1 - span * 0.12
    rose = wall.quad(hu - span * 0.025, v1 * 0.44, hu + span * 0.025, v1 * 0.52)
    out.add(form(pic, polygon(rose), CHROME, light=light, shadow=2, highlight=1,
                 line=LINE_FINE))
    centre = wall.point(hu, v1 * 0.48)
    tip = wall.point(hu + span * 0.14 * (1 if hinge == "far" else -1), v1 * 0.48)
    out.add(line(*centre, *tip, stroke=INK, stroke_width=7, stroke_linecap="round"))
    out.add(line(*centre, *tip, stroke=CHROME.base, stroke_width=3.5, stroke_linecap="round"))
    return out


def door_plate(pic: Picture, wall: SideWall, u0: float, u1: float, v0: float, v1: float,
               metal: Tone = BRASS, light=TOP_LEFT) -> El:
    """A small plate screwed to the wall (a room number goes on it with kit.glyphs, drawn in
    the plate's quad `wall.quad(u0, v0, u1, v1)`)."""
    quad = wall.quad(u0, v0, u1, v1)
    out = group(form(pic, polygon(quad), metal, light=light, shadow=2, highlight=1,
                     line=LINE_FINE))
    for end in (0.12, 0.88):
        x, y = wall.point(u0 + (u1 - u0) * end, (v0 + v1) / 2)
        out.add(El("circle", cx=x, cy=y, r=1.6, fill=metal.shadow))
    return out


def wall_transform(top_left: Point, top_right: Point, bottom_left: Point, w: float,
                   h: float) -> str:
    """The transform that lays a drawing of the box (0, 0, w, h) onto a patch of a wall seen in
    perspective, by three of its corners (a small patch: a plate, a sign, its number): an
    affine map, close enough over a small patch."""
    a, b = (top_right[0] - top_left[0]) / w, (top_right[1] - top_left[1]) / w
    c, d = (bottom_left[0] - top_left[0]) / h, (bottom_left[1] - top_left[1]) / h
    return (f"matrix({a:.5f} {b:.5f} {c:.5f} {d:.5f} {top_left[0]:.2f} {top_left[1]:.2f})")
