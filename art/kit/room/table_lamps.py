"""A lamp standing on a table or a desk: a cloth shade over a turned stand, lit or dark."""
from __future__ import annotations

from ..filters import blur
from ..palette import BRASS, INK, LAMP_LIGHT, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, ellipse, group, path, rect

SHADE = tone("#c9b8a2")


def table_lamp(pic: Picture, cx: float, base: float, height: float, lit: bool = True,
               shade: Tone = SHADE, stand: Tone = BRASS, colour: str = LAMP_LIGHT,
               light=TOP_LEFT, weight: float = LINE) -> El:
    """A lamp whose foot stands at (cx, base), `height` px tall, its shade the top 45 %.
    Lit, the shade glows and a halo spreads round it (its pool belongs to the view's Light)."""
    w = height * 0.62
    top = base - height
    shade_bottom = top + height * 0.45
    out = group()
    if lit:
        out.add(ellipse(cx, shade_bottom - height * 0.1, w * 1.3, height * 0.7, fill=colour,
                        opacity=0.28, filter=blur(pic, max(6, height * 0.18))))
    out.add(ellipse(cx, base - height * 0.03, w * 0.32, height * 0.05, fill=stand.shadow,
                    **ink(weight * 0.8)))
    out.add(form(pic, rect(cx - height * 0.035, shade_bottom - 2, height * 0.07,
                           base - shade_bottom - height * 0.03), stand, light=light, shadow=2,
                 highlight=1, line=weight * 0.8))
    out.add(form(pic, ellipse(cx, base - height * 0.22, height * 0.09, height * 0.12), stand,
                 light=light, shadow=2, highlight=1, line=weight * 0.8))
    cone = path(f"M{cx - w * 0.3} {top} L{cx + w * 0.3} {top} L{cx + w * 0.5} {shade_bottom} "
                f"Q{cx} {shade_bottom + height * 0.05} {cx - w * 0.5} {shade_bottom} Z")
    if lit:
        out.add(group(cone, fill=colour, opacity=0.95))
        out.add(path(f"M{cx - w * 0.3} {top} L{cx + w * 0.3} {top} L{cx + w * 0.5} "
                     f"{shade_bottom} Q{cx} {shade_bottom + height * 0.05} {cx - w * 0.5} "
                     f"{shade_bottom} Z", fill=shade.base, opacity=0.35, **ink(weight)))
        out.add(ellipse(cx, shade_bottom, w * 0.45, height * 0.03, fill="#fff4dc", opacity=0.9))
    else:
        out.add(form(pic, cone, shade, light=light, shadow=4, highlight=2, line=weight))
        out.add(ellipse(cx, shade_bottom, w * 0.45, height * 0.03, fill=INK, opacity=0.7))
    return out
