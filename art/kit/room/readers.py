"""Wall-mounted readers beside locked doors: a card reader with its slot and lamp."""
from __future__ import annotations

from ..filters import glow
from ..paint import linear
from ..palette import INK, SLATE, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, rect

LAMP_RED = "#e0493f"       # a status lamp, lit
LAMP_GREEN = "#5fd38a"


def card_reader(pic: Picture, x: float, y: float, w: float, h: float, lamp: str = LAMP_RED,
                housing: Tone = tone("#3a4350"), light=TOP_LEFT, weight: float = LINE) -> El:
    """A card reader in the rectangle: a raised housing on its wall plate, a swipe slot down
    its top half, a lit lamp above a blank badge, four screws."""
    out = group(rect(x, y, w, h, r=w * 0.08, fill=SLATE.shadow, **ink(weight)))
    m = w * 0.1
    out.add(form(pic, rect(x + m, y + m, w - 2 * m, h - 2 * m, r=w * 0.1), housing, light=light,
                 shadow=max(3, w * 0.06), highlight=max(1.5, w * 0.02), line=weight))
    cx = x + w / 2
    # The slot: a dark groove the card runs down, its lips catching the light.
    sw, sy, sh = w * 0.12, y + h * 0.16, h * 0.42
    out.add(rect(cx - sw / 2, sy, sw, sh, r=sw / 2, fill=INK))
    out.add(rect(cx - sw / 2 - w * 0.05, sy - 2, w * 0.05, sh + 4, r=2,
                 fill=linear(pic, 0, sy, 0, sy + sh, [(0, housing.light), (1, housing.shadow)]),
                 **ink(LINE_FINE * 0.7)))
    out.add(rect(cx + sw / 2, sy - 2, w * 0.05, sh + 4, r=2, fill=housing.shadow,
                 **ink(LINE_FINE * 0.7)))
    # The lamp, lit, and the badge under it where a logo would be.
    lr = max(3, w * 0.09)
    ly = y + h * 0.68
    out.add(group(circle(cx, ly, lr, fill=lamp), filter=glow(pic, lamp, lr * 0.9, 0.9)))
    out.add(circle(cx, ly, lr, fill="none", **ink(LINE_FINE)))
    out.add(circle(cx - lr * 0.3, ly - lr * 0.3, lr * 0.3, fill="#ffffff", opacity=0.6))
    out.add(rect(cx - w * 0.22, y + h * 0.78, w * 0.44, h * 0.07, r=2, fill=housing.shadow,
                 **ink(LINE_FINE * 0.7)))
    for sx, sy2 in ((x + m * 0.5, y + m * 0.5), (x + w - m * 0.5, y + m * 0.5),
                    (x + m * 0.5, y + h - m * 0.5), (x + w - m * 0.5, y + h - m * 0.5)):
        out.add(circle(sx, sy2, max(1.5, m * 0.3), fill=housing.light, **ink(LINE_FINE * 0.6)))
    return out
