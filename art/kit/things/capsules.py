"""The brass capsule the metal heart holds: a rounded cylinder with a knurled screw cap, keys
rattling inside."""
from __future__ import annotations

from ..palette import BRASS, CHROME, INK, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, group, line, rect, rotate


def brass_capsule(pic: Picture, cx: float, cy: float, length: float, angle: float = 0,
                  metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A brass capsule `length` px long centred on (cx, cy), turned by `angle`: a rounded
    cylinder with a knurled screw cap at one end."""
    r = length * 0.2
    x0 = cx - length / 2
    out = group(transform=rotate(angle, cx, cy))
    out.add(form(pic, rect(x0, cy - r, length * 0.74, r * 2, r=r), metal, light=light,
                 shadow=max(2, r * 0.3), highlight=1.5, line=weight))
    cap = rect(x0 + length * 0.7, cy - r * 1.08, length * 0.3, r * 2.16, r=r * 0.5)
    out.add(form(pic, cap, CHROME, light=light, shadow=max(2, r * 0.25), highlight=1.5,
                 line=weight))
    for k in range(1, 6):
        gx = x0 + length * (0.7 + 0.05 * k)
        out.add(line(gx, cy - r * 0.95, gx, cy + r * 0.95, stroke=CHROME.shadow,
                     stroke_width=max(1, r * 0.1)))
    out.add(line(x0 + length * 0.66, cy - r, x0 + length * 0.66, cy + r, stroke=INK,
                 stroke_width=max(1, weight * 0.6)))
    out.add(rect(x0 + r * 0.6, cy - r * 0.7, length * 0.5, r * 0.3, r=r * 0.15, fill="#ffffff",
                 opacity=0.35))
    return out
