"""A red fire extinguisher standing upright: its cylinder with a label of no words, the valve
with its carrying handle, squeeze lever and gauge, the safety pin, the black hose to a horn
clipped to its side; charged, or spent (the pin pulled, the needle at nought, soot and
powder)."""
from __future__ import annotations

import math

from ..noise import rng
from ..palette import BRASS, CHROME, INK, LIGHT_INK, RUBBER, STEEL, Tone, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, ellipse, group, line, path, polygon, rect
from .tools import rod

EXTINGUISHER_RED = tone("#a32e29")
POWDER = "#e4e6df"         # the extinguisher's powder, left on its nozzle


def extinguisher(pic: Picture, x: float, y: float, w: float, h: float, charged: bool = True,
                 body: Tone = EXTINGUISHER_RED, light=TOP_LEFT, weight: float = LINE) -> El:
    """A fire extinguisher standing in the box: the red cylinder with a blank label, its
    valve, carrying handle and lever, its gauge's needle in the green (charged) or at zero,
    the safety pin in its ring (charged) or pulled, the black hose to a horn clipped to its
    side; spent, soot on its foot and powder on its horn."""
    bw = w * 0.5
    bx = x + w * 0.18
    top = y + h * 0.27
    cx = bx + bw / 2
    out = group()
    # The hose behind the body, the horn clipped to the body's side.
    hose = (f"M{cx + bw * 0.1} {top - h * 0.04} C{x + w * 0.98} {y + h * 0.14} "
            f"{x + w * 0.98} {y + h * 0.5} {x + w * 0.86} {y + h * 0.58}")
    out.add(rod(hose, max(3, w * 0.06), RUBBER, light, weight))
    # The cylinder and its domed shoulder.
    shell = (PathData().M(bx, top + bw * 0.3).Q(bx, top, cx, top).Q(bx + bw, top, bx + bw,
                                                                   top + bw * 0.3)
             .V(y + h - bw * 0.08).Q(bx + bw, y + h, bx + bw - bw * 0.1, y + h).H(bx + bw * 0.1)
             .Q(bx, y + h, bx, y + h - bw * 0.08).Z())
    out.add(form(pic, path(shell), body, light=light, shadow=max(4, bw * 0.14),
                 highlight=max(2, bw * 0.04), line=weight))
    out.add(rect(bx + bw * 0.18, top + bw * 0.3, bw * 0.08, h * 0.5, r=bw * 0.04,
                 fill=LIGHT_INK, opacity=0.28))
    # The label: a pale band with bars of print and a pictogram panel, no words.
    ly, lh = y + h * 0.47, h * 0.26
    out.add(rect(bx + bw * 0.04, ly, bw * 0.92, lh, fill="#d9d5c6", **ink(weight * 0.6)))
    out.add(rect(bx + bw * 0.14, ly + lh * 0.12, bw * 0.32, lh * 0.4, fill=body.shadow))
    out.add(polygon([(bx + bw * 0.3, ly + lh * 0.16), (bx + bw * 0.38, ly + lh * 0.46),
                     (bx + bw * 0.22, ly + lh * 0.46)], fill="#d9d5c6"))
    for k, span in enumerate((0.7, 0.5, 0.62)):
        out.add(rect(bx + bw * 0.14, ly + lh * (0.62 + k * 0.12), bw * span, lh * 0.06,
                     fill="#7d7b72"))
    out.add(rect(bx + bw * 0.54, ly + lh * 0.14, bw * 0.3, lh * 0.1, fill="#7d7b72"))
    out.add(rect(bx + bw * 0.54, ly + lh * 0.32, bw * 0.22, lh * 0.1, fill="#7d7b72"))
    if not charged:
        r = rng("soot")
        for _ in range(6):
            sx = bx + r.uniform(0.05, 0.95) * bw
            out.add(ellipse(sx, y + h - r.uniform(0.04, 0.12) * h, bw * r.uniform(0.1, 0.2),
                            h * r.uniform(0.02, 0.05), fill="#22201e", opacity=0.45))
    # The valve on the shoulder: the carrying handle below, the lever above it, the gauge on
    # the valve's face, the pin through both handles.
    vw, vh = bw * 0.3, h * 0.15
    vx, vy = cx - vw / 2, top - vh + bw * 0.06
    reach = bx - bw * 0.2                      # where the two handles end, over the left
    grip_h = h * 0.034
    out.add(form(pic, path(f"M{vx + vw * 0.3} {vy + vh * 0.5} L{reach + grip_h} "
                           f"{vy + vh * 0.62} Q{reach} {vy + vh * 0.64} {reach} "
                           f"{vy + vh * 0.64 + grip_h / 2} Q{reach} {vy + vh * 0.64 + grip_h} "
                           f"{reach + grip_h} {vy + vh * 0.64 + grip_h} L{vx + vw * 0.3} "
                           f"{vy + vh * 0.5 + grip_h * 1.3} Z"), STEEL, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, rect(vx, vy, vw, vh, r=bw * 0.04), CHROME, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, path(f"M{vx + vw * 0.85} {vy + vh * 0.12} L{reach + grip_h} "
                           f"{vy - vh * 0.22} Q{reach} {vy - vh * 0.2} {reach + grip_h * 0.2} "
                           f"{vy - vh * 0.2 + grip_h} L{vx + vw * 0.85} {vy + vh * 0.12 + grip_h} "
                           f"Z"), STEEL, light=light, shadow=2, highlight=1, line=weight))
    out.add(circle(vx + vw * 0.82, vy + vh * 0.16, max(1.5, grip_h * 0.4), fill=INK))
    gx, gy, gr = vx + vw * 0.5, vy + vh * 0.62, max(4, w * 0.075)
    out.add(circle(gx, gy, gr, fill="#e8e6dc", **ink(weight)))
    band = gr * 0.72
    for a0, a1, colour in ((200, 250, "#b3312c"), (250, 320, "#4f8a4a")):
        p0 = (gx + band * math.cos(math.radians(a0)), gy + band * math.sin(math.radians(a0)))
        p1 = (gx + band * math.cos(math.radians(a1)), gy + band * math.sin(math.radians(a1)))
        out.add(path(f"M{p0[0]} {p0[1]} A{band} {band} 0 0 1 {p1[0]} {p1[1]}", fill="none",
                     stroke=colour, stroke_width=max(1.5, gr * 0.28)))
    needle = math.radians(285 if charged else 205)
    out.add(line(gx, gy, gx + gr * 0.8 * math.cos(needle), gy + gr * 0.8 * math.sin(needle),
                 stroke=INK, stroke_width=max(1.2, gr * 0.14), stroke_linecap="round"))
    out.add(circle(gx, gy, max(1, gr * 0.14), fill=INK))
    # The safety pin, its ring hanging in front; gone once the extinguisher has been fired.
    if charged:
        px = reach + (vx - reach) * 0.45
        p_top, p_bottom = vy - vh * 0.2, vy + vh * 0.75
        ring_r = max(3, w * 0.05)
        for colour, width in ((INK, weight + 2), (CHROME.light, max(1, weight * 0.6))):
            out.add(line(px, p_top, px, p_bottom, stroke=colour, stroke_width=width,
                         stroke_linecap="round"))
        for colour, width in ((INK, weight + 2), (BRASS.light, max(1, weight * 0.6))):
            out.add(circle(px - ring_r * 0.6, p_bottom + ring_r * 0.9, ring_r, fill="none",
                           stroke=colour, stroke_width=width))
    # The horn, clipped to the body.
    hx, hy = x + w * 0.8, y + h * 0.56
    out.add(form(pic, polygon([(hx, hy), (hx + w * 0.12, hy + h * 0.02), (hx + w * 0.14,
                                                                         hy + h * 0.2),
                               (hx - w * 0.02, hy + h * 0.2)]), RUBBER, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, rect(bx + bw - bw * 0.04, hy + h * 0.05, w * 0.09, h * 0.04), CHROME,
                 light=light, shadow=1, highlight=0.5, line=weight * 0.7))
    if not charged:
        r = rng("powder")
        for _ in range(7):
            out.add(circle(hx + w * r.uniform(0.0, 0.12), hy + h * r.uniform(0.16, 0.24),
                           w * r.uniform(0.015, 0.035), fill=POWDER, opacity=0.85))
    return out
