"""A door in a side wall, seen in the view's perspective (kit.SideWall): its frame, its leaf
shut with a handle, a knob or only the square hole a knob was pulled from, or the doorway
standing open on the dark of the room beyond."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, NIGHT, STEEL, Tone, mix
from ..perspective import SideWall
from ..style import LINE_FINE, ink
from ..svg import El, Picture, circle, group, line, polygon

KNOBS = ("lever", "knob", "hole", None)


def _centre(points) -> tuple[float, float]:
    return sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)


def wall_door(pic: Picture, wall: SideWall, u0: float, u1: float, v1: float,
              state: str = "closed", knob: str | None = "lever", leaf: Tone = STEEL,
              frame: Tone = CHROME, beyond: str = NIGHT.shadow, knob_v: float | None = None
              ) -> El:
    """The door from u0 (near) to u1 (far) along the wall, from the floor up to v1. `knob`
    is what the leaf has at its far edge, at height `knob_v` (v; 0.31 of the wall unless
    given): "lever", "knob", "hole" (the square hole of a knob taken off) or None. "open":
    the doorway shows the dark room beyond (`beyond`), the leaf swung in against its far
    jamb."""
    if state not in ("closed", "open"):
        raise ValueError(f"a door is 'closed' or 'open', not {state!r}")
    if knob not in KNOBS:
        raise ValueError(f"a door's knob is one of {KNOBS}, not {knob!r}")
    span = u1 - u0
    f = span * 0.08
    out = group(polygon(wall.quad(u0 - f, 0, u1 + f, v1 + f * 0.5), fill=frame.base, **ink()))
    out.add(polygon(wall.quad(u0 - f * 0.45, 0, u1 + f * 0.45, v1 + f * 0.22),
                    fill=frame.shadow, opacity=0.6))
    opening = wall.quad(u0, 0, u1, v1)
    if state == "open":
        out.add(polygon(opening, fill=linear(pic, opening[1][0], 0, opening[2][0], 0,
                                             [(0, INK), (1, beyond)])))
        # The leaf swung in against the far jamb, its edge catching the corridor's light.
        swung = [wall.point(u1 - span * 0.22, 0.02), wall.point(u1 - span * 0.22, v1 * 0.97),
                 wall.point(u1, v1), wall.point(u1, 0)]
        out.add(polygon(swung, fill=linear(pic, swung[0][0], 0, swung[3][0], 0,
                                           [(0, leaf.shadow), (1, leaf.base)]),
                        **ink(LINE_FINE)))
        out.add(polygon(opening, fill="none", **ink()))
        return out
    out.add(polygon(opening, fill=linear(pic, opening[0][0], 0, opening[3][0], 0,
                                         [(0, leaf.light), (0.5, leaf.base), (1, leaf.shadow)]),
                    **ink()))
    # A sunk panel, a kick plate, the hinges on the near side.
    out.add(polygon(wall.quad(u0 + span * 0.16, v1 * 0.48, u1 - span * 0.16, v1 * 0.9),
                    fill=leaf.shadow, opacity=0.5, **ink(LINE_FINE * 0.8)))
    out.add(polygon(wall.quad(u0 + span * 0.04, 0.01, u1 - span * 0.04, v1 * 0.09),
                    fill=mix(CHROME.shadow, leaf.shadow, 0.5), **ink(LINE_FINE * 0.8)))
    for v in (v1 * 0.14, v1 * 0.84):
        out.add(polygon(wall.quad(u0 - span * 0.01, v - 0.02, u0 + span * 0.03, v + 0.02),
                        fill=CHROME.shadow, **ink(LINE_FINE * 0.6)))
    if knob is not None:
        out.add(door_knob(wall, u1 - span * 0.13, 0.31 if knob_v is None else knob_v, span, knob))
    return out


def door_knob(wall: SideWall, u: float, v: float, span: float, kind: str) -> El:
    """What a wall_door's leaf has at (u, v): its rose and lever, a round knob, or the square
    hole left when the knob was pulled off."""
    rose = wall.quad(u - span * 0.05, v - 0.035, u + span * 0.05, v + 0.035)
    cx, cy = _centre(rose)
    height = abs(rose[1][1] - rose[0][1])
    out = group(polygon(rose, fill=CHROME.base if kind != "hole" else CHROME.shadow,
                        **ink(LINE_FINE)))
    if kind == "lever":
        tip = wall.point(u - span * 0.32, v)
        out.add(line(cx, cy, tip[0], tip[1], stroke=INK, stroke_width=height * 0.34 + 2,
                     stroke_linecap="round"))
        out.add(line(cx, cy, tip[0], tip[1], stroke=CHROME.light, stroke_width=height * 0.34,
                     stroke_linecap="round"))
    elif kind == "knob":
        out.add(circle(cx, cy, height * 0.45, fill=CHROME.light, **ink(LINE_FINE)))
    else:
        hole = wall.quad(u - span * 0.016, v - 0.011, u + span * 0.016, v + 0.011)
        out.add(polygon(hole, fill=INK))
    return out

