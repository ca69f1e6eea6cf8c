"""Mortuary freezers: a bank of square steel doors, one of them standing open on its
compartment and its slide-out tray."""
from __future__ import annotations

from ..noise import blob, rng
from ..paint import linear
from ..palette import CHROME, INK, RUST, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, path, polygon, rect

STAINLESS = tone("#8d9aa3")


def latch(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The rectangle of the lever latch on a freezer_door(x, y, w, h)."""
    return x + w * 0.765, y + h * 0.38, w * 0.07, h * 0.38


def freezer_door(pic: Picture, x: float, y: float, w: float, h: float,
                 metal: Tone = STAINLESS, rust: float = 0.0, seed: int | str = 1,
                 light=TOP_LEFT) -> El:
    """One closed freezer door in the rectangle: brushed steel, two hinges on the left, a
    heavy lever latch on the right, an empty card holder. `rust` (0..1) crusts the latch."""
    r = rng(seed)
    out = group(form(pic, rect(x, y, w, h, r=4), metal, light=light, shadow=max(4, w * 0.04),
                     highlight=2))
    brush = group(stroke=metal.light, stroke_width=1, opacity=0.18)
    for k in range(1, 12):
        brush.add(line(x + 6, y + h * k / 12, x + w - 6, y + h * k / 12 + r.uniform(-2, 2)))
    out.add(brush)
    out.add(rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, r=3, fill="none",
                 stroke=metal.shadow, stroke_width=2))
    for hy in (0.18, 0.82):
        out.add(form(pic, rect(x - 3, y + h * hy - h * 0.06, w * 0.07, h * 0.12, r=2), CHROME,
                     light=light, shadow=2, highlight=1, line=LINE_FINE))
    # The latch: a lever on a pivot plate, pointing down.
    px, py = x + w * 0.8, y + h * 0.42
    out.add(form(pic, rect(px - w * 0.06, py - h * 0.1, w * 0.12, h * 0.2, r=3), CHROME,
                 light=light, shadow=2, highlight=1, line=LINE_FINE))
    out.add(form(pic, rect(*latch(x, y, w, h), r=w * 0.035), CHROME, light=light, shadow=2,
                 highlight=1.5, line=LINE_FINE))
    if rust:
        for _ in range(round(3 + rust * 6)):
            cx = px + r.uniform(-0.07, 0.07) * w
            cy = py + r.uniform(-0.08, 0.33) * h
            out.add(path(blob(r, cx, cy, w * r.uniform(0.012, 0.035) * (1 + rust),
                              h * r.uniform(0.01, 0.03) * (1 + rust)),
                         fill=RUST.base if r.random() < 0.6 else RUST.shadow, opacity=0.85))
        out.add(path(f"M{px} {py + h * 0.3} q{w * 0.01} {h * 0.12} 0 {h * 0.22}", fill="none",
                     stroke=RUST.base, stroke_width=w * 0.02, opacity=0.45,
                     stroke_linecap="round"))
    ch = (x + w * 0.2, y + h * 0.12, w * 0.36, h * 0.1)
    out.add(rect(*ch, r=2, fill=metal.shadow, **ink(LINE_FINE)))
    out.add(rect(ch[0] + 3, ch[1] + 3, ch[2] - 6, ch[3] - 6, fill=metal.light, opacity=0.5))
    return out


def freezer_open(pic: Picture, x: float, y: float, w: float, h: float,
                 metal: Tone = STAINLESS, swing: float = 0.22, light=TOP_LEFT) -> El:
    """The freezer_door(x, y, w, h) standing open: the compartment dark behind the frost-grey
    rim, its tray's rollers, and the door swung toward the viewer on its left hinges, seen
    nearly edge-on and reaching `swing` x w to the left (and a little above and below, as it
    is nearer)."""
    out = group(rect(x, y, w, h, fill=INK))
    depth = 0.18
    inner = [(x + w * depth, y + h * depth), (x + w * (1 - depth), y + h * depth),
             (x + w * (1 - depth), y + h * (1 - depth)), (x + w * depth, y + h * (1 - depth))]
    out.add(polygon([(x, y), (x + w, y), inner[1], inner[0]], fill=metal.shadow, opacity=0.7))
    out.add(polygon([(x, y + h), (x + w, y + h), inner[2], inner[3]], fill=metal.base,
                    opacity=0.55))
    out.add(polygon([(x, y), inner[0], inner[3], (x, y + h)], fill=metal.shadow, opacity=0.45))
    out.add(polygon([(x + w, y), inner[1], inner[2], (x + w, y + h)], fill=metal.shadow,
                    opacity=0.3))
    # The tray: two runners along the floor of the compartment, converging inward.
    for k in (0.3, 0.7):
        out.add(line(x + w * k, y + h, inner[3][0] + (inner[2][0] - inner[3][0]) * k,
                     inner[3][1], stroke=CHROME.base, stroke_width=3, opacity=0.8))
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h,
                                         [(0, "#cfe0e4", 0.06), (1, "#cfe0e4", 0)])))
    out.add(rect(x, y, w, h, fill="none", **ink(LINE)))
    reach = w * swing
    leaf = [(x, y + h * 0.02), (x - reach, y - h * 0.05), (x - reach, y + h * 1.05),
            (x, y + h * 0.98)]
    out.add(form(pic, polygon(leaf), metal, light=light, shadow=reach * 0.3, highlight=2))
    out.add(polygon([(x - reach * 0.82, y + h * 0.3), (x - reach * 0.7, y + h * 0.32),
                     (x - reach * 0.7, y + h * 0.66), (x - reach * 0.82, y + h * 0.7)],
                    fill=CHROME.base, **ink(LINE_FINE)))
    return out
