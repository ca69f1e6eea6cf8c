"""A thick candle stub, burnt down and dribbled with wax, something of metal sunk in it that
catches the light."""
from __future__ import annotations

from ..palette import BRASS, INK, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, ellipse, group, line, path
from .tools import glint

WAX = tone("#cdbf9c")


def candle(pic: Picture, x: float, y: float, w: float, h: float, wax: Tone = WAX,
           light=TOP_LEFT, weight: float = LINE) -> El:
    """The stub standing in (x, y, w, h), seen from a little above: its melted top round the
    wick, drips down its side, and the bow of a key showing through the wax, glinting."""
    top_h = w * 0.3
    body = (PathData().M(x, y + top_h / 2).L(x, y + h - top_h * 0.3)
            .Q(x + w / 2, y + h + top_h * 0.2, x + w, y + h - top_h * 0.3)
            .L(x + w, y + top_h / 2).Z())
    out = group(form(pic, path(body), wax, light=light, shadow=max(2, w * 0.12),
                     highlight=max(1, w * 0.04), line=weight))
    for dx, length in ((0.22, 0.35), (0.55, 0.22), (0.8, 0.45)):
        dx_ = x + w * dx
        out.add(path(f"M{dx_ - w * 0.05} {y + top_h * 0.5} v{h * length} q{w * 0.05} {w * 0.09} "
                     f"{w * 0.1} 0 v{-h * length}", fill=wax.light, opacity=0.8))
    out.add(form(pic, ellipse(x + w / 2, y + top_h / 2, w / 2, top_h / 2), wax, light=light,
                 shadow=max(1, w * 0.05), highlight=1, line=weight))
    out.add(ellipse(x + w / 2, y + top_h / 2, w * 0.3, top_h * 0.28, fill=wax.shadow,
                    opacity=0.6))
    out.add(line(x + w / 2, y + top_h / 2, x + w * 0.54, y - h * 0.08, stroke=INK,
                 stroke_width=max(1.5, w * 0.06), stroke_linecap="round"))
    # A key's bow sunk in the wax, half showing through.
    kx, ky, kr = x + w * 0.56, y + h * 0.55, w * 0.16
    out.add(ellipse(kx, ky, kr, kr * 1.1, fill=BRASS.base, opacity=0.75,
                    **ink(max(0.8, LINE_FINE * 0.5))))
    out.add(ellipse(kx, ky, kr * 0.45, kr * 0.5, fill=wax.shadow, opacity=0.9))
    out.add(ellipse(x + w / 2, y + h * 0.55, w * 0.42, h * 0.3, fill=wax.base, opacity=0.35))
    out.add(glint(kx + kr * 0.4, ky - kr * 0.5, max(6, w * 0.3), opacity=0.8))
    return out
