"""Floor drains and hatches lying in the floor, given as the four corners of their square as
the eye sees it (far-left, far-right, near-right, near-left), so any perspective fits."""
from __future__ import annotations

from ..paint import linear
from ..palette import INK, RUST, STEEL, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, circle, group, line, polygon


def _lerp(a: Point, b: Point, t: float) -> Point:
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _inset(quad: list[Point], t: float) -> list[Point]:
    cx = sum(p[0] for p in quad) / 4
    cy = sum(p[1] for p in quad) / 4
    return [_lerp(p, (cx, cy), t) for p in quad]


def drain_ring(quad: list[Point]) -> tuple[float, float, float]:
    """The centre and radius of the ring a floor_drain(quad)'s grate is lifted by, near its
    far edge."""
    fl, fr, nr, nl = _inset(quad, 0.1)
    rx, ry = _lerp(_lerp(fl, fr, 0.5), _lerp(nl, nr, 0.5), 0.16)
    return rx, ry, abs(fr[0] - fl[0]) * 0.07


def floor_drain(pic: Picture, quad: list[Point], state: str = "closed", metal: Tone = STEEL,
                bars: int = 7, light=TOP_LEFT) -> El:
    """A square drain in the floor: its frame set in the tiles and, "closed", the grate with
    its bars and a lifting ring; "open", the dark shaft going down where the grate was."""
    if state not in ("closed", "open"):
        raise ValueError(f"drain state is 'closed' or 'open', not {state!r}")
    out = group(polygon(quad, fill=metal.shadow, **ink()))
    inner = _inset(quad, 0.1)
    fl, fr, nr, nl = inner
    if state == "open":
        out.add(polygon(inner, fill=INK))
        # The shaft's near wall shows below its far rim, lit a little at the top.
        deep = _inset(inner, 0.18)
        out.add(polygon([fl, fr, deep[1], deep[0]], fill=linear(
            pic, 0, fl[1], 0, deep[0][1], [(0, metal.shadow), (1, INK)])))
        out.add(polygon([fl, deep[0], deep[3], nl], fill=metal.shadow, opacity=0.35))
        out.add(polygon([fr, deep[1], deep[2], nr], fill=metal.shadow, opacity=0.25))
        out.add(polygon(inner, fill="none", **ink()))
        return out
    out.add(polygon(inner, fill=metal.base, **ink(LINE_FINE)))
    grate = group()
    for k in range(1, bars + 1):
        t = k / (bars + 1)
        a, b = _lerp(fl, nl, t), _lerp(fr, nr, t)
        grate.add(line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=LINE * 1.6,
                       stroke_linecap="round"))
        grate.add(line(a[0], a[1] - 1.5, b[0], b[1] - 1.5, stroke=metal.light,
                       stroke_width=1.2, opacity=0.6))
    out.add(grate)
    out.add(polygon(inner, fill="none", stroke=RUST.base, stroke_width=3, opacity=0.5))
    rx, ry, size = drain_ring(quad)
    out.add(form(pic, El("ellipse", cx=rx, cy=ry, rx=size, ry=size * 0.55), metal, light=light,
                 shadow=2, highlight=1, line=LINE_FINE))
    out.add(circle(rx, ry, size * 0.25, fill=INK))
    return out
