"""Doors in their frames, closed or standing open onto the dark."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, GLASS, INK, NIGHT, STEEL, Tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, polygon, rect


def door_handle(pic: Picture, x: float, y: float, side: int = 1, metal: Tone = CHROME,
                light=TOP_LEFT) -> El:
    """A lever handle on its rose at (x, y); side 1 points the lever right, -1 left."""
    lever = rect(x - 4 if side > 0 else x - 34, y - 5, 38, 10, r=5)
    return group(form(pic, rect(x - 9, y - 16, 18, 32, r=5), metal, light=light, shadow=3,
                      highlight=2),
                 form(pic, lever, metal, light=light, shadow=3, highlight=2))


def door(pic: Picture, x: float, y: float, w: float, h: float, leaf: Tone = STEEL,
         frame: Tone = CHROME, state: str = "closed", hinge: str = "left",
         window: bool = True, light=TOP_LEFT) -> El:
    """A hospital door in the rectangle, frame included: `state` "closed" or "open" (the leaf
    swung in, the doorway dark); `hinge` is the side it turns on."""
    if state not in ("closed", "open"):
        raise ValueError(f"door state is 'closed' or 'open', not {state!r}")
    f = max(12, w * 0.07)                     # frame width
    ix, iy, iw, ih = x + f, y + f, w - 2 * f, h - f
    out = group()
    out.add(form(pic, rect(x, y, w, h), frame, light=light, shadow=5, highlight=3))
    out.add(rect(ix, iy, iw, ih, fill=INK))
    if state == "closed":
        out.add(_leaf(pic, ix + 2, iy + 2, iw - 4, ih - 2, leaf, hinge, window, light))
        return out
    # The doorway: darkness, a floor line far off, the leaf seen edge-on against the jamb.
    out.add(rect(ix, iy, iw, ih, fill=linear(pic, 0, iy, 0, iy + ih,
                                             [(0, INK), (0.7, NIGHT.shadow), (1, NIGHT.base)])))
    out.add(polygon([(ix, iy + ih), (ix + iw, iy + ih), (ix + iw * 0.8, iy + ih * 0.78),
                     (ix + iw * 0.2, iy + ih * 0.78)], fill=NIGHT.base, opacity=0.6))
    swing = iw * 0.28
    if hinge == "left":
        pts = [(ix, iy), (ix + swing, iy + ih * 0.06), (ix + swing, iy + ih * 0.97), (ix, iy + ih)]
    else:
        pts = [(ix + iw, iy), (ix + iw - swing, iy + ih * 0.06), (ix + iw - swing, iy + ih * 0.97),
               (ix + iw, iy + ih)]
    out.add(form(pic, polygon(pts), leaf, light=light, shadow=swing * 0.35, highlight=2))
    return out


def _leaf(pic: Picture, x: float, y: float, w: float, h: float, leaf: Tone, hinge: str,
          window: bool, light) -> El:
    out = group(form(pic, rect(x, y, w, h), leaf, light=light, shadow=8, highlight=3))
    # A sunk panel and a kick plate.
    out.add(rect(x + w * 0.14, y + h * 0.52, w * 0.72, h * 0.3, fill=leaf.shadow, opacity=0.55,
                 **ink(1.5)))
    out.add(rect(x + 4, y + h - h * 0.09, w - 8, h * 0.08, fill=CHROME.shadow, **ink(1.5)))
    out.add(line(x + 4, y + h - h * 0.09 + 3, x + w - 4, y + h - h * 0.09 + 3,
                 stroke=CHROME.light, stroke_width=1.5, opacity=0.6))
    if window:
        gx, gy, gw, gh = x + w * 0.28, y + h * 0.1, w * 0.44, h * 0.3
        out.add(rect(gx - 5, gy - 5, gw + 10, gh + 10, fill=leaf.shadow, **ink(LINE)))
        out.add(rect(gx, gy, gw, gh, fill=linear(pic, gx, gy, gx + gw, gy + gh,
                                                 [(0, GLASS.base), (1, GLASS.shadow)])))
        wires = group(stroke=INK, stroke_width=1, opacity=0.35)
        step = gw / 5
        for k in range(1, 5):
            wires.add(line(gx + k * step, gy, gx + k * step, gy + gh))
        for k in range(1, round(gh / step)):
            wires.add(line(gx, gy + k * step, gx + gw, gy + k * step))
        out.add(wires)
        out.add(polygon([(gx + 6, gy + gh * 0.75), (gx + gw * 0.35, gy + 6),
                         (gx + gw * 0.5, gy + 6), (gx + 6, gy + gh * 0.95)],
                        fill=GLASS.light, opacity=0.35))
        out.add(rect(gx, gy, gw, gh, fill="none", **ink(LINE)))
    hx = x + w - w * 0.12 if hinge == "left" else x + w * 0.12
    out.add(door_handle(pic, hx, y + h * 0.47, side=-1 if hinge == "left" else 1, light=light))
    return out
