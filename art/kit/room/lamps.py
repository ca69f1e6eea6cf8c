"""Lights in the room: ceiling tubes and hanging lamps, lit or dead."""
from __future__ import annotations

from ..filters import blur
from ..paint import linear
from ..palette import CHROME, INK, STEEL, TUBE_LIGHT, LAMP_LIGHT, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, ellipse, group, line, path, rect


def tube_light(pic: Picture, x: float, y: float, w: float, lit: bool = True,
               housing: Tone = CHROME, colour: str = TUBE_LIGHT, glow: float = 1.0,
               light=TOP_LEFT) -> El:
    """A fluorescent fitting on the ceiling, its top-left corner at (x, y), 34 px deep; lit,
    it glows (`glow` scales the halo; a flickering tube is a dim one)."""
    out = group()
    if lit:
        out.add(ellipse(x + w / 2, y + 20, w * 0.7, 60 * glow, fill=colour, opacity=0.22 * glow,
                        filter=blur(pic, 22)))
    out.add(form(pic, rect(x, y, w, 22, r=4), housing, light=light, shadow=5, highlight=2))
    tube = rect(x + 10, y + 18, w - 20, 14, r=7)
    if lit:
        out.add(group(tube, fill=colour, filter=blur(pic, 4)))
        out.add(rect(x + 10, y + 18, w - 20, 14, r=7, fill=colour, **ink(LINE_FINE)))
        out.add(rect(x + 18, y + 21, w - 36, 4, r=2, fill="#ffffff", opacity=0.7))
    else:
        out.add(rect(x + 10, y + 18, w - 20, 14, r=7, fill=linear(
            pic, 0, y + 18, 0, y + 32, [(0, "#c9d1cc"), (1, "#6f7a76")]), **ink(LINE_FINE)))
        out.add(rect(x + 10, y + 18, 16, 14, r=6, fill=INK, opacity=0.6))
    for ex in (x + 6, x + w - 14):
        out.add(rect(ex, y + 16, 8, 18, r=2, fill=housing.shadow, **ink(LINE_FINE)))
    return out


def hanging_lamp(pic: Picture, cx: float, top: float, drop: float, width: float = 120,
                 lit: bool = True, shade: Tone = STEEL, colour: str = LAMP_LIGHT,
                 light=TOP_LEFT) -> El:
    """A lamp on a cord from the ceiling at (cx, top), its shade `drop` px below: a metal cone
    with the bulb under it and, lit, a halo (its beam and pool belong to the view's Light)."""
    sy = top + drop
    out = group(line(cx, top, cx, sy, stroke=INK, stroke_width=3))
    half = width / 2
    cone = path(f"M{cx - 12} {sy} L{cx + 12} {sy} L{cx + half} {sy + width * 0.45} "
                f"Q{cx} {sy + width * 0.55} {cx - half} {sy + width * 0.45} Z")
    bulb_y = sy + width * 0.45
    if lit:
        out.add(ellipse(cx, bulb_y + 10, width * 0.9, width * 0.5, fill=colour, opacity=0.35,
                        filter=blur(pic, 18)))
    out.add(form(pic, cone, shade, light=light, shadow=8, highlight=3))
    out.add(ellipse(cx, bulb_y, half - 2, width * 0.07, fill=INK if not lit else colour,
                    **ink(LINE_FINE)))
    out.add(ellipse(cx, bulb_y + 6, width * 0.12, width * 0.1,
                    fill=colour if lit else "#8a8f86", **ink(LINE_FINE)))
    return out
