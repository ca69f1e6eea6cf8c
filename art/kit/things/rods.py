"""A telescopic rod drawn out in its sections, and the same rod with a wire hook bound to its
tip (the makeshift hook rod)."""
from __future__ import annotations

import math

from ..palette import CHROME, INK, Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, group, line, rect, rotate
from .tools import rod

GRIP = tone("#2c3034")


def telescopic_rod(pic: Picture, x: float, y: float, length: float, angle: float = 0,
                   sections: int = 4, metal: Tone = CHROME, light=TOP_LEFT,
                   weight: float = LINE) -> El:
    """The rod lying from its rubber grip at (x, y) for `length` px along `angle`: `sections`
    tubes each thinner than the last, a collar at each joint, a knob at the tip."""
    a = math.radians(-angle)
    lit = (light[0] * math.cos(a) - light[1] * math.sin(a),
           light[0] * math.sin(a) + light[1] * math.cos(a))
    out = group(transform=rotate(angle, x, y))
    grip = length * 0.2
    thick = max(6, length * 0.045)
    out.add(form(pic, rect(x, y - thick * 0.75, grip, thick * 1.5, r=thick * 0.5), GRIP,
                 light=lit, shadow=max(1.5, thick * 0.2), highlight=1, line=weight))
    for k in range(3):
        gx = x + grip * (0.25 + k * 0.22)
        out.add(line(gx, y - thick * 0.6, gx, y + thick * 0.6, stroke=INK,
                     stroke_width=max(1, weight * 0.5), opacity=0.6))
    start = x + grip
    each = (length - grip) / sections
    for k in range(sections):
        t = thick * (1 - k * 0.16)
        sx = start + k * each
        out.add(form(pic, rect(sx - 2, y - t / 2, each + 4, t), metal, light=lit,
                     shadow=max(1, t * 0.2), highlight=max(0.8, t * 0.08), line=weight))
        out.add(form(pic, rect(sx - 3, y - t * 0.62, max(4, t * 0.5), t * 1.24, r=1), metal,
                     light=lit, shadow=1, highlight=0.8, line=weight))
    tip = thick * (1 - sections * 0.16)
    out.add(form(pic, rect(x + length - tip * 0.5, y - tip * 0.7, tip * 1.2, tip * 1.4,
                           r=tip * 0.6), metal, light=lit, shadow=1, highlight=0.8,
                 line=weight))
    return out


def hook_rod(pic: Picture, x: float, y: float, length: float, angle: float = 0,
             light=TOP_LEFT, weight: float = LINE) -> El:
    """The telescopic rod with a bent wire hanger bound to its tip by wire wound round it: the
    hook curling back at the far end."""
    out = group(telescopic_rod(pic, x, y, length * 0.86, angle=angle, light=light,
                               weight=weight))
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tx, ty = x + ux * length * 0.8, y + uy * length * 0.8
    ex, ey = x + ux * length * 0.97, y + uy * length * 0.97
    hook = (PathData().M(tx, ty).L(ex, ey)
            .C(ex + ux * length * 0.05 + nx * length * 0.02, ey + uy * length * 0.05 +
               ny * length * 0.02, ex + nx * length * 0.1, ey + ny * length * 0.1,
               ex - ux * length * 0.03 + nx * length * 0.09, ey - uy * length * 0.03 +
               ny * length * 0.09))
    out.add(rod(hook, max(2.5, length * 0.014), CHROME, light=light, weight=weight * 0.7))
    for k in range(4):
        wx = x + ux * length * (0.77 + k * 0.015)
        wy = y + uy * length * (0.77 + k * 0.015)
        out.add(line(wx - nx * length * 0.022, wy - ny * length * 0.022,
                     wx + nx * length * 0.022, wy + ny * length * 0.022, stroke=INK,
                     stroke_width=max(1.5, length * 0.008) + 1.5, stroke_linecap="round"))
        out.add(line(wx - nx * length * 0.02, wy - ny * length * 0.02,
                     wx + nx * length * 0.02, wy + ny * length * 0.02, stroke="#a7aca9",
                     stroke_width=max(1.2, length * 0.008), stroke_linecap="round"))
    return out

