"""Signs a player reads without words: a plate with a pictogram, the restroom's two figures."""
from __future__ import annotations

from ..palette import CHROME, Tone, tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, group, path, rect

SIGN_BLUE = tone("#34536e")
SIGN_WHITE = "#dfe5e2"


def figure(cx: float, top: float, size: float, dress: bool, colour: str = SIGN_WHITE) -> El:
    """One pictogram figure `size` tall from its head's top at (cx, top): arms and legs, or a
    dress."""
    s = size
    head = circle(cx, top + s * 0.09, s * 0.09, fill=colour)
    if dress:
        body = (PathData().M(cx - s * 0.1, top + s * 0.22).H(cx + s * 0.1)
                .L(cx + s * 0.2, top + s * 0.62).H(cx - s * 0.2).Z())
        legs = [PathData().M(cx - s * 0.08, top + s * 0.62).V(top + s).H(cx - s * 0.02)
                .V(top + s * 0.62).Z(),
                PathData().M(cx + s * 0.02, top + s * 0.62).V(top + s).H(cx + s * 0.08)
                .V(top + s * 0.62).Z()]
    else:
        body = (PathData().M(cx - s * 0.13, top + s * 0.22).H(cx + s * 0.13)
                .V(top + s * 0.56).H(cx - s * 0.13).Z())
        legs = [PathData().M(cx - s * 0.12, top + s * 0.56).V(top + s).H(cx - s * 0.02)
                .V(top + s * 0.56).Z(),
                PathData().M(cx + s * 0.02, top + s * 0.56).V(top + s).H(cx + s * 0.12)
                .V(top + s * 0.56).Z()]
    arms = [PathData().M(cx - s * 0.14, top + s * 0.23).L(cx - s * 0.2, top + s * 0.5)
            .H(cx - s * 0.15).L(cx - s * 0.1, top + s * 0.3).Z(),
            PathData().M(cx + s * 0.14, top + s * 0.23).L(cx + s * 0.2, top + s * 0.5)
            .H(cx + s * 0.15).L(cx + s * 0.1, top + s * 0.3).Z()]
    return group(head, path(body, fill=colour), *[path(d, fill=colour) for d in legs + arms])


def restroom_sign(pic: Picture, x: float, y: float, w: float, h: float,
                  plate: Tone = SIGN_BLUE, light=TOP_LEFT, weight: float = LINE_FINE) -> El:
    """The restroom's plate in the rectangle: a man and a woman side by side, a bar between."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.1), plate, light=light,
                     shadow=max(1.5, h * 0.06), highlight=1, line=weight))
    size = h * 0.72
    top = y + (h - size) / 2
    out.add(figure(x + w * 0.28, top, size, dress=False))
    out.add(figure(x + w * 0.72, top, size, dress=True))
    out.add(rect(x + w * 0.49, y + h * 0.16, max(1, w * 0.025), h * 0.68, fill=SIGN_WHITE))
    return out


def bracket(pic: Picture, x0: float, y: float, x1: float, light=TOP_LEFT) -> El:
    """The short steel arm a projecting sign hangs from, level at y from x0 to x1."""
    return group(form(pic, rect(min(x0, x1), y - 2.5, abs(x1 - x0), 5, r=2), CHROME,
                      light=light, shadow=1.5, highlight=1, line=LINE_FINE * 0.8),
                 circle(x1, y, 3, fill=CHROME.shadow, **ink(LINE_FINE * 0.6)))
