"""A rolling steel shutter across an opening in a wall, seen face on: its housing over the
opening, the guide rails down both sides, the slats let down to the floor or rolled up into
the housing so the opening shows what lies beyond."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, STEEL, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, rect

HOUSING = 0.13      # the housing's height, as a share of the whole
RAIL = 0.07         # each guide rail's width, as a share of the width


def shutter_opening(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The opening under a rolling_shutter(x, y, w, h)'s housing, between its rails: where
    what lies beyond shows when the shutter is up."""
    rail, top = w * RAIL, h * HOUSING
    return x + rail, y + top, w - 2 * rail, h - top


def rolling_shutter(pic: Picture, x: float, y: float, w: float, h: float,
                    state: str = "down", slats: Tone = STEEL, frame: Tone = CHROME,
                    rust: float = 0.3, light=TOP_LEFT) -> El:
    """The shutter in the rectangle (housing, rails and all): "down", the ribbed slats close
    the opening to the floor, a bottom bar with its lock; "up", only the bottom bar shows,
    tucked under the housing (draw what lies beyond in shutter_opening(...) first)."""
    if state not in ("down", "up"):
        raise ValueError(f"a shutter is 'down' or 'up', not {state!r}")
    ox, oy, ow, oh = shutter_opening(x, y, w, h)
    out = group()
    if state == "down":
        out.add(rect(ox, oy, ow, oh, fill=linear(pic, 0, oy, 0, oy + oh,
                                                 [(0, slats.shadow), (0.25, slats.base),
                                                  (1, slats.shadow)])))
        pitch = max(9.0, oh / 28)
        ribs = group()
        k = 0
        sy = oy + pitch
        while sy < oy + oh - pitch * 0.8:
            ribs.add(line(ox, sy, ox + ow, sy, stroke=INK, stroke_width=1.6, opacity=0.75))
            ribs.add(line(ox, sy + 2, ox + ow, sy + 2, stroke=slats.light, stroke_width=1.2,
                          opacity=0.45))
            k += 1
            sy += pitch
        out.add(ribs)
        # Rust bleeding down from the slats' seams near the foot.
        for k in range(int(rust * 6)):
            rx = ox + ow * (0.12 + 0.15 * k)
            out.add(rect(rx, oy + oh * 0.55, ow * 0.03, oh * 0.4, fill="#6a4430",
                         opacity=0.25))
        bar_y = oy + oh - pitch * 1.2
    else:
        bar_y = oy
    out.add(form(pic, rect(ox, bar_y, ow, max(8, h * 0.03)), slats, light=light, shadow=3,
                 highlight=1.5, line=LINE_FINE))
    if state == "down":
        lx, ly = ox + ow / 2, bar_y + max(8, h * 0.03) / 2
        out.add(circle(lx, ly, max(4, w * 0.02), fill=frame.base, **ink(LINE_FINE)))
        out.add(rect(lx - 1, ly - 2, 2, 5, fill=INK))
    for rx in (x, x + w - w * RAIL):
        out.add(form(pic, rect(rx, y + h * HOUSING * 0.6, w * RAIL, h * (1 - HOUSING * 0.6)),
                     frame, light=light, shadow=3, highlight=1.5))
        out.add(line(rx + w * RAIL / 2, y + h * HOUSING, rx + w * RAIL / 2, y + h,
                     stroke=INK, stroke_width=2, opacity=0.6))
    out.add(form(pic, rect(x - w * 0.02, y, w * 1.04, h * HOUSING, r=3), frame, light=light,
                 shadow=5, highlight=2))
    out.add(line(x, y + h * HOUSING * 0.5, x + w, y + h * HOUSING * 0.5, stroke=frame.shadow,
                 stroke_width=2))
    for bx in (x + w * 0.08, x + w * 0.92):
        out.add(circle(bx, y + h * HOUSING * 0.5, 2.5, fill=frame.light, **ink(1)))
    return out
