"""A red fire extinguisher standing upright: its cylinder, the valve head with its squeeze
lever and gauge, the black hose curling down its side; charged, or spent (the pin pulled, the
gauge's needle in the red, frost and powder at the nozzle)."""
from __future__ import annotations

import math

from ..palette import CHROME, INK, PAPER, SIGNAL, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, group, line, path, rect

RED = tone("#a4302a")
HOSE = tone("#262a2f")


def extinguisher(pic: Picture, x: float, y: float, w: float, h: float, spent: bool = False,
                 body: Tone = RED, light=TOP_LEFT, weight: float = LINE) -> El:
    """The extinguisher in the rectangle (its cylinder w * 0.62 wide at the left, the hose
    hanging at the right), standing on the rectangle's bottom."""
    cw = w * 0.62
    cx = x + cw / 2
    head_h = h * 0.2
    top = y + head_h
    out = group()
    # The cylinder with its rounded shoulders and a paper instruction band (no words).
    shell = (PathData().M(x, top + cw * 0.3).Q(x, top, cx, top).Q(x + cw, top, x + cw,
                                                                 top + cw * 0.3)
             .L(x + cw, y + h - cw * 0.08).Q(x + cw, y + h, cx, y + h)
             .Q(x, y + h, x, y + h - cw * 0.08).Z())
    out.add(form(pic, path(shell), body, light=light, shadow=max(3, cw * 0.14),
                 highlight=max(1.5, cw * 0.05), line=weight))
    band_y = top + (h - head_h) * 0.4
    out.add(rect(x + cw * 0.08, band_y, cw * 0.84, (h - head_h) * 0.24, r=2,
                 fill=PAPER.base, **ink(max(1, weight * 0.6))))
    for k in range(3):
        ly = band_y + (h - head_h) * (0.06 + k * 0.06)
        out.add(line(x + cw * 0.2, ly, x + cw * (0.8 - k * 0.12), ly, stroke=INK,
                     stroke_width=max(1, weight * 0.5), opacity=0.45))
    out.add(rect(x + cw * 0.18, band_y + (h - head_h) * 0.04, cw * 0.16, cw * 0.16,
                 fill=SIGNAL.shadow, opacity=0.8))
    # The valve head: the neck, the carrying handle, the squeeze lever above it, the gauge.
    neck = rect(cx - cw * 0.16, top - head_h * 0.45, cw * 0.32, head_h * 0.5, r=2)
    out.add(form(pic, neck, CHROME, light=light, shadow=2, highlight=1, line=weight))
    out.add(form(pic, rect(cx - cw * 0.5, top - head_h * 0.62, cw * 0.92, head_h * 0.16, r=3),
                 HOSE, light=light, shadow=2, highlight=1, line=weight))
    lever_angle = -4 if not spent else -16
    lever = group(form(pic, rect(cx - cw * 0.45, top - head_h * 0.92, cw * 0.95, head_h * 0.15,
                                 r=3), HOSE, light=light, shadow=2, highlight=1, line=weight),
                  transform=f"rotate({lever_angle} {cx + cw * 0.4} {top - head_h * 0.62})")
    out.add(lever)
    gx, gy, gr = cx - cw * 0.3, top - head_h * 0.18, cw * 0.17
    out.add(circle(gx, gy, gr, fill="#e6e2d4", **ink(max(1, weight * 0.7))))
    out.add(path(f"M{gx - gr * 0.8} {gy} A{gr * 0.8} {gr * 0.8} 0 0 1 {gx} {gy - gr * 0.8}",
                 fill="none", stroke=SIGNAL.base, stroke_width=max(1, gr * 0.25)))
    needle = math.radians(-60 if not spent else -160)
    out.add(line(gx, gy, gx + math.cos(needle) * gr * 0.75, gy + math.sin(needle) * gr * 0.75,
                 stroke=INK, stroke_width=max(1, gr * 0.14), stroke_linecap="round"))
    if not spent:
        out.add(path(f"M{cx + cw * 0.1} {top - head_h * 0.7} q{cw * 0.2} {-head_h * 0.05} "
                     f"{cw * 0.3} {head_h * 0.1}", fill="none", stroke="#d8d2bd",
                     stroke_width=max(1, weight * 0.6)))
        out.add(circle(cx + cw * 0.42, top - head_h * 0.58, cw * 0.06, fill="none",
                       stroke=CHROME.light, stroke_width=max(1, weight * 0.6)))
    # The hose from the head, curling down and round, its nozzle clipped to the cylinder.
    hose = (PathData().M(cx + cw * 0.18, top - head_h * 0.3)
            .C(x + w * 1.02, top - head_h * 0.1, x + w * 0.98, y + h * 0.35, x + w * 0.82,
               y + h * 0.62)
            .C(x + w * 0.72, y + h * 0.8, x + cw * 0.98, y + h * 0.84, x + cw * 0.92,
               y + h * 0.7))
    out.add(path(hose, fill="none", stroke=INK, stroke_width=max(3, w * 0.09) + weight * 2,
                 stroke_linecap="round"))
    out.add(path(hose, fill="none", stroke=HOSE.base, stroke_width=max(3, w * 0.09),
                 stroke_linecap="round"))
    nx, ny = x + cw * 0.92, y + h * 0.7
    out.add(form(pic, rect(nx - w * 0.05, ny - h * 0.08, w * 0.1, h * 0.1, r=2), HOSE,
                 light=light, shadow=1.5, highlight=1, line=LINE_FINE if weight < LINE
                 else weight * 0.8))
    if spent:
        out.add(circle(nx, ny - h * 0.07, w * 0.07, fill="#e4e9ea", opacity=0.7))
        out.add(circle(nx + w * 0.04, ny - h * 0.1, w * 0.04, fill="#e4e9ea", opacity=0.5))
    return out
