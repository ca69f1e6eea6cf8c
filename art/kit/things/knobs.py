"""A brass doorknob taken off its door, lying on its side: the round knob with a groove round
its face, its neck and its screwed rose, the square steel spindle sticking out of it. It lies
from (x, y) along `angle` like kit.things.tools: drawn level and turned, the light turned back
with it."""
from __future__ import annotations

from ..palette import BRASS, LIGHT_INK, STEEL, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, circle, ellipse, group, line, path, polygon, rect, rotate
from .tools import _turned_light


def doorknob(pic: Picture, x: float, y: float, length: float, angle: float = 0,
             metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A round doorknob, its ball centred on (x, y), its rose and its square steel spindle
    running `length` px along `angle` from the ball's middle to the spindle's end."""
    s = length / 100
    lit = _turned_light(light, angle)
    r = 30 * s
    out = group(transform=rotate(angle, x, y))
    # The square spindle: two faces seen, the upper one lit, and its cut end.
    sh = 8 * s
    out.add(form(pic, rect(x + 34 * s, y - sh, 66 * s, 2 * sh), STEEL, light=lit,
                 shadow=sh * 0.9, highlight=1.5, line=weight))
    out.add(line(x + 36 * s, y + sh * 0.1, x + 99 * s, y + sh * 0.1, stroke=STEEL.shadow,
                 stroke_width=max(1, weight * 0.6)))
    out.add(form(pic, polygon([(x + 100 * s, y - sh), (x + 103 * s, y - sh * 0.7),
                               (x + 103 * s, y + sh * 1.2), (x + 100 * s, y + sh)]),
                 STEEL, light=lit, shadow=1, highlight=0.5, line=weight * 0.8))
    # The rose seen nearly edge on, the neck, then the ball in front.
    out.add(form(pic, ellipse(x + 36 * s, y, 7 * s, 27 * s), metal, light=lit, shadow=3 * s + 1,
                 highlight=1.5, line=weight))
    out.add(circle(x + 36 * s, y - 20 * s, 1.6 * s + 0.5, fill=metal.shadow))
    out.add(circle(x + 36 * s, y + 20 * s, 1.6 * s + 0.5, fill=metal.shadow))
    out.add(form(pic, path(f"M{x + 10 * s} {y - 15 * s} L{x + 33 * s} {y - 10 * s} "
                           f"L{x + 33 * s} {y + 10 * s} L{x + 10 * s} {y + 15 * s} Z"),
                 metal, light=lit, shadow=3 * s + 1, highlight=1.5, line=weight))
    out.add(form(pic, ellipse(x, y, r * 0.8, r), metal, light=lit, shadow=6 * s + 1,
                 highlight=2.5 * s + 1, line=weight))
    # A groove round the ball's face and the shine on it.
    out.add(ellipse(x - 4 * s, y, r * 0.5, r * 0.7, fill="none", stroke=metal.shadow,
                    stroke_width=max(1, 1.2 * s), opacity=0.8))
    out.add(ellipse(x - 10 * s, y - 12 * s, 5 * s, 8 * s, fill=LIGHT_INK, opacity=0.55,
                    transform=rotate(20, x - 10 * s, y - 12 * s)))
    return out
