"""Boxes: cardboard or metal, lid shut or open, seen from a little above."""
from __future__ import annotations

from ..palette import BRASS, CARDBOARD, INK, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, path, polygon, rect


def box(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone = CARDBOARD,
        top: float = 0.22, lid: str = "closed", style: str = "cardboard",
        light=TOP_LEFT) -> El:
    """A box in the rectangle: the front face below a top face `top` x h deep (the back edge
    narrower, as it lies farther off). `lid` "closed" or "open" (flaps or a raised lid);
    `style` "cardboard" (tape, flaps) or "metal" (rim, latch)."""
    if lid not in ("closed", "open"):
        raise ValueError(f"box lid is 'closed' or 'open', not {lid!r}")
    t = h * top
    inset = w * 0.06
    front = rect(x, y + t, w, h - t)
    back = [(x + inset, y), (x + w - inset, y)]
    top_face = [(x, y + t), back[0], back[1], (x + w, y + t)]
    out = group(form(pic, front, tone, light=light, shadow=7, highlight=3))
    if lid == "closed":
        out.add(polygon(top_face, fill=tone.light, **ink()))
        if style == "cardboard":
            mid = x + w / 2
            out.add(polygon([(mid - w * 0.08, y + t), (mid - w * 0.075, y),
                             (mid + w * 0.075, y), (mid + w * 0.08, y + t)],
                            fill=tone.base, opacity=0.7, **ink(LINE_FINE)))
            out.add(rect(mid - w * 0.08, y + t, w * 0.16, (h - t) * 0.3, fill=tone.base,
                         opacity=0.7, **ink(LINE_FINE)))
    else:
        out.add(polygon(top_face, fill=INK, **ink()))
        out.add(polygon([(x + 4, y + t), (x + inset + 4, y + 4), (x + w - inset - 4, y + 4),
                         (x + w - 4, y + t)], fill=tone.shadow, opacity=0.4))
        if style == "cardboard":
            out.add(polygon([(x, y + t), (x - w * 0.12, y - t * 0.2), (x + inset - w * 0.1, y - t),
                             (x + inset, y)], fill=tone.base, **ink()))
            out.add(polygon([(x + w, y + t), (x + w + w * 0.12, y - t * 0.2),
                             (x + w - inset + w * 0.1, y - t), (x + w - inset, y)],
                            fill=tone.shadow, **ink()))
        else:
            out.add(form(pic, polygon([back[0], back[1], (x + w - inset, y - t * 1.6),
                                       (x + inset, y - t * 1.6)]), tone, light=light, shadow=4))
    if style == "metal":
        out.add(rect(x, y + t, w, 8, fill=tone.light, opacity=0.6))
        lx = x + w / 2
        out.add(form(pic, rect(lx - 12, y + t + 2, 24, 26, r=4), BRASS, light=light, shadow=3,
                     highlight=2, line=LINE_FINE))
        out.add(path(f"M{lx} {y + t + 12} v7", stroke=INK, stroke_width=3, stroke_linecap="round"))
    return out
