"""A floor safe seen face on whose door carries six upright slots, a sliding column in each
(the lock is the columns' heights); shut, or swung open on its left hinge on the shelf
inside."""
from __future__ import annotations

from ..paint import linear
from ..palette import BRASS, CHROME, INK, STEEL, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, polygon, rect


def safe_inside(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The dark inside of a column_safe(x, y, w, h) when its door is open."""
    return x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.78


def column_safe(pic: Picture, x: float, y: float, w: float, h: float, state: str = "closed",
                heights: tuple[float, ...] = (0.2,) * 6, body: Tone = STEEL,
                light=TOP_LEFT, weight: float = LINE) -> El:
    """The safe in the rectangle, its plinth included. Shut, its door shows six slots with a
    brass column standing in each to `heights` (shares of the slot); "open", the door stands
    swung out on its left hinge, seen nearly edge on, and the inside shows a shelf (what lies
    on it is drawn over it; safe_inside() gives the inside)."""
    if state not in ("closed", "open"):
        raise ValueError(f"a safe is 'closed' or 'open', not {state!r}")
    out = group(form(pic, rect(x, y, w, h * 0.94, r=6), body, light=light,
                     shadow=max(5, w * 0.03), highlight=2, line=weight))
    out.add(rect(x + w * 0.04, y + h * 0.94, w * 0.92, h * 0.06, fill=INK))
    ix, iy, iw, ih = safe_inside(x, y, w, h)
    if state == "open":
        out.add(rect(ix, iy, iw, ih, fill=linear(pic, 0, iy, 0, iy + ih,
                                                 [(0, INK), (1, body.shadow)]), **ink(weight)))
        shelf = iy + ih * 0.58
        out.add(polygon([(ix, shelf), (ix + iw, shelf), (ix + iw - 8, shelf - 10),
                         (ix + 8, shelf - 10)], fill=body.shadow, **ink(LINE_FINE)))
        out.add(rect(ix, shelf, iw, 6, fill=body.base, **ink(LINE_FINE)))
        # The door, swung out toward the eye on its hinge: a narrow slanted face.
        edge = ix - w * 0.16
        door = [(ix - 2, iy - 4), (edge, iy - h * 0.05), (edge, iy + ih + h * 0.05),
                (ix - 2, iy + ih + 4)]
        out.add(form(pic, polygon(door), body, light=light, shadow=4, highlight=2, line=weight))
        out.add(polygon([(edge, iy - h * 0.05), (ix - w * 0.18, iy - h * 0.04),
                         (ix - w * 0.18, iy + ih + h * 0.04), (edge, iy + ih + h * 0.05)],
                        fill=body.light, **ink(LINE_FINE)))
        return out
    out.add(form(pic, rect(ix, iy, iw, ih, r=4), body, light=light, shadow=4, highlight=2,
                 line=weight))
    for k, share in enumerate(heights):
        sx = ix + iw * (0.08 + 0.145 * k)
        sw, sy, sh = iw * 0.09, iy + ih * 0.1, ih * 0.62
        out.add(rect(sx, sy, sw, sh, r=3, fill=INK, **ink(LINE_FINE)))
        top = sy + sh * (1 - max(0.08, share))
        out.add(form(pic, rect(sx + 2, top, sw - 4, sy + sh - top - 2, r=2), BRASS, light=light,
                     shadow=2, highlight=1, line=LINE_FINE))
        for j in range(1, 6):
            ty = sy + sh * j / 6
            out.add(line(sx + sw + 2, ty, sx + sw + 6, ty, stroke=CHROME.light, stroke_width=1.2,
                         opacity=0.6))
    hx, hy = ix + iw * 0.5, iy + ih * 0.86
    out.add(form(pic, circle(hx, hy, ih * 0.06), CHROME, light=light, shadow=2, highlight=1,
                 line=LINE_FINE))
    out.add(line(hx - ih * 0.09, hy, hx + ih * 0.09, hy, stroke=INK, stroke_width=3))
    for hy2 in (iy + ih * 0.15, iy + ih * 0.85):
        out.add(rect(ix - 6, hy2 - 10, 8, 20, r=2, fill=body.shadow, **ink(LINE_FINE)))
    return out
