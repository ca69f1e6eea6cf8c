"""A roller shutter closing an opening in a wall seen straight on: its housing box above, the
guide rails, the slats with their vision slits, the bottom bar and its lock; lowered or raised
into the housing, the opening behind it left to whatever was drawn there first."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, STEEL, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, rect


def roller_shutter(pic: Picture, x: float, y: float, w: float, h: float, raised: float = 0.0,
                   metal: Tone = STEEL, slat: float = 13, slits: float | None = 0.36,
                   light=TOP_LEFT) -> El:
    """The shutter of the opening (x, y, w, h) (y is the opening's top, where the housing box
    sits above it): `raised` 0 shut to the floor, 1 rolled up into the housing. `slits` puts a
    row of vision slits at that share of the height (None: none), through which a glimmer of
    what lies behind shows."""
    rail = max(8, w * 0.045)
    housing = max(24, h * 0.08)
    out = group()
    bottom = y + h * (1 - raised)
    if bottom > y + 2:
        curtain = group()
        curtain.add(rect(x, y, w, bottom - y, fill=linear(
            pic, 0, y, 0, bottom, [(0, metal.shadow), (0.5, metal.base), (1, metal.shadow)])))
        stripes = group()
        sy = y + slat
        while sy < bottom - 4:
            stripes.add(line(x, sy, x + w, sy, stroke=INK, stroke_width=1.6, opacity=0.7))
            stripes.add(line(x, sy + 2, x + w, sy + 2, stroke=metal.light, stroke_width=1.2,
                             opacity=0.45))
            sy += slat
        curtain.add(stripes)
        if slits is not None and y + h * slits < bottom - slat:
            row = y + h * slits
            count = max(3, round(w / 34))
            step = w / count
            for k in range(count):
                sx = x + step * (k + 0.25)
                curtain.add(rect(sx, row, step * 0.5, slat * 0.42, r=1.5, fill=INK,
                                 opacity=0.85))
        # Dirt gathers toward the foot, where hands and mops have been.
        curtain.add(rect(x, y, w, bottom - y, fill=linear(
            pic, 0, y, 0, bottom, [(0, INK, 0.05), (0.7, INK, 0.12), (1, INK, 0.35)])))
        out.add(curtain)
        bar_h = max(10, slat * 1.1)
        out.add(form(pic, rect(x - 2, bottom - bar_h, w + 4, bar_h, r=2), metal, light=light,
                     shadow=3, highlight=1.5))
        cx = x + w / 2
        out.add(form(pic, rect(cx - 14, bottom - bar_h - 6, 28, bar_h + 2, r=3), CHROME,
                     light=light, shadow=2, highlight=1, line=LINE_FINE))
        out.add(circle(cx, bottom - bar_h / 2 - 3, 3, fill=INK))
    else:
        out.add(rect(x, y, w, max(6, slat * 0.8), fill=metal.shadow, **ink(LINE_FINE)))
    for rx in (x - rail, x + w):
        out.add(form(pic, rect(rx, y - 2, rail, h + 2), metal, light=light, shadow=2,
                     highlight=1.5, line=LINE_FINE))
        out.add(rect(rx + rail * 0.35, y, rail * 0.3, h, fill=INK, opacity=0.6))
    out.add(form(pic, rect(x - rail - 6, y - housing, w + 2 * rail + 12, housing, r=2), metal,
                 light=light, shadow=5, highlight=2, line=LINE))
    out.add(line(x - rail, y - housing * 0.35, x + w + rail, y - housing * 0.35,
                 stroke=metal.shadow, stroke_width=2))
    return out
