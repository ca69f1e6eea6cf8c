"""What a cleaning cupboard holds: a tin bucket (empty or full), a wire coat hanger, straight or
bent into a hook."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, STEEL, WOOD, Tone, mix
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, ellipse, group, path
from .tools import rod

TIN = STEEL
WATER = "#5e7f86"


def bucket(pic: Picture, x: float, y: float, w: float, h: float, water: float = 0.0,
           metal: Tone = TIN, light=TOP_LEFT, weight: float = LINE) -> El:
    """A tin bucket in the rectangle, seen from a little above: a tapering body with two
    ribs, its rim an ellipse, the wire handle with its wooden grip laid back over the rim;
    `water` (0..1) fills it, the surface showing inside the rim."""
    rim_h = h * 0.2
    top, bottom = y + rim_h / 2, y + h - h * 0.06
    taper = w * 0.12
    body = (PathData().M(x, top).L(x + taper, bottom)
            .Q(x + w / 2, bottom + h * 0.07, x + w - taper, bottom).L(x + w, top).Z())
    out = group(form(pic, path(body), metal, light=light, shadow=max(3, w * 0.09),
                     highlight=max(1.5, w * 0.03), line=weight))
    for k in (0.36, 0.7):
        ry = top + (bottom - top) * k
        inset = taper * k
        out.add(path(f"M{x + inset} {ry} Q{x + w / 2} {ry + h * 0.06} {x + w - inset} {ry}",
                     fill="none", stroke=metal.shadow, stroke_width=max(1.2, weight * 0.8)))
    cx = x + w / 2
    out.add(ellipse(cx, top, w / 2, rim_h / 2, fill=mix(metal.shadow, INK, 0.55),
                    **ink(weight)))
    if water:
        level = rim_h / 2 * (0.3 + 0.62 * water)
        out.add(ellipse(cx, top + rim_h * 0.5 * (1 - water) * 0.6, w / 2 - w * 0.05 - taper *
                        (1 - water) * 0.5, level, fill=linear(pic, x, top, x + w, top,
                                                              [(0, mix(WATER, "#ffffff", 0.2)),
                                                               (1, WATER)]),
                        opacity=0.92))
        out.add(ellipse(cx - w * 0.12, top - rim_h * 0.05, w * 0.1, rim_h * 0.08,
                        fill="#ffffff", opacity=0.35))
    out.add(ellipse(cx, top, w / 2, rim_h / 2, fill="none", stroke=metal.light,
                    stroke_width=max(1, weight * 0.6), opacity=0.7))
    # The handle, laid back over the far rim, its wooden grip at the top.
    handle = PathData().M(x + w * 0.02, top).C(x + w * 0.05, y - h * 0.42, x + w * 0.95,
                                                y - h * 0.42, x + w * 0.98, top)
    out.add(path(handle, fill="none", stroke=INK, stroke_width=weight + 2.2))
    out.add(path(handle, fill="none", stroke=CHROME.base, stroke_width=max(1.2, weight * 0.7)))
    grip = ellipse(cx, y - h * 0.27, w * 0.14, h * 0.045)
    out.add(form(pic, grip, WOOD, light=light, shadow=2, highlight=1,
                 line=LINE_FINE if weight <= LINE_FINE else weight * 0.8))
    return out


def wire_hanger(x: float, y: float, w: float, metal: Tone = CHROME, light=TOP_LEFT,
                weight: float = LINE, bent: float = 0.0) -> El:
    """A wire coat hanger hanging from its hook at (x, y), `w` wide across its shoulders;
    `bent` (0..1) pulls its triangle straight toward a long hook (the rod's tip)."""
    h = w * 0.42
    hook_r = w * 0.08
    d = (PathData().M(x - hook_r * 0.9, y + hook_r * 0.6)
         .C(x - hook_r * 1.2, y - hook_r * 0.4, x - hook_r * 0.2, y - hook_r * 1.2,
            x + hook_r * 0.5, y - hook_r * 0.6)
         .C(x + hook_r * 1.3, y, x + hook_r * 0.4, y + hook_r * 1.3, x, y + hook_r * 2.2)
         .L(x, y + hook_r * 2.8)
         .L(x - w / 2, y + h * (1 - bent * 0.6))
         .Q(x - w / 2 - w * 0.04, y + h + w * 0.03, x - w / 2 + w * 0.06, y + h + w * 0.02)
         .L(x + w / 2 - w * 0.06, y + h + w * 0.02)
         .Q(x + w / 2 + w * 0.04, y + h + w * 0.03, x + w / 2, y + h * (1 - bent * 0.6))
         .L(x + w * 0.04, y + hook_r * 2.8))
    return rod(d, max(2.2, w * 0.028), metal, light=light, weight=weight * 0.7)

