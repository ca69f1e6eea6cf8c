"""A brass doorknob taken off its door, lying on its side: the round knob, its neck and rose,
the square spindle sticking out of it."""
from __future__ import annotations

from ..palette import BRASS, CHROME, Tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, rect, rotate


def loose_knob(pic: Picture, x: float, y: float, size: float, angle: float = 0,
               metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """The knob lying with its ball's centre at (x, y), `size` across the ball, its spindle
    pointing along `angle` (degrees, 0 to the right)."""
    s = size
    parts = group(transform=rotate(angle, x, y))
    parts.add(form(pic, rect(x + s * 0.55, y - s * 0.11, s * 0.75, s * 0.22, r=1), CHROME,
                   light=light, shadow=max(1.5, s * 0.05), highlight=1, line=weight))
    parts.add(rect(x + s * 1.12, y - s * 0.11, s * 0.18, s * 0.22, fill=CHROME.shadow,
                   **ink(weight * 0.6)))
    parts.add(form(pic, ellipse(x + s * 0.5, y, s * 0.12, s * 0.38), metal, light=light,
                   shadow=max(1.5, s * 0.04), highlight=1, line=weight))
    parts.add(form(pic, rect(x + s * 0.28, y - s * 0.16, s * 0.24, s * 0.32, r=s * 0.08), metal,
                   light=light, shadow=max(1.5, s * 0.05), highlight=1, line=weight))
    parts.add(form(pic, circle(x, y, s / 2), metal, light=light, shadow=max(2, s * 0.12),
                   highlight=max(1, s * 0.04), line=weight))
    parts.add(circle(x - s * 0.16, y - s * 0.16, s * 0.09, fill="#ffffff", opacity=0.5))
    return parts
