"""Windows: a frame with panes, seen from outside (a building's face) or from a room."""
from __future__ import annotations

from ..filters import blur
from ..paint import linear
from ..palette import INK, Tone, SLATE
from ..style import ink
from ..svg import El, Picture, group, line, polygon, rect


def window(pic: Picture, x: float, y: float, w: float, h: float, frame: Tone = SLATE,
           lit: str | None = None, broken: bool = False, panes: tuple[int, int] = (2, 2),
           sky: tuple[str, str] = ("#1b2530", "#0d1117")) -> El:
    """A window in the rectangle. `lit` is the colour of a light inside (it glows out);
    unlit, the glass shows the `sky` gradient. `broken` knocks a pane out."""
    out = group()
    if lit:
        out.add(rect(x - w * 0.3, y - h * 0.3, w * 1.6, h * 1.6, fill=lit, opacity=0.18,
                     filter=blur(pic, 14)))
    out.add(rect(x - 5, y - 5, w + 10, h + 10, fill=frame.shadow, **ink(2)))
    glass = (linear(pic, x, y, x + w, y + h, [(0, lit), (1, INK)]) if lit else
             linear(pic, x, y, x + w * 0.4, y + h, [(0, sky[0]), (1, sky[1])]))
    out.add(rect(x, y, w, h, fill=glass))
    if broken:
        out.add(polygon([(x + w * 0.52, y + 2), (x + w - 2, y + 2), (x + w - 2, y + h * 0.45),
                         (x + w * 0.8, y + h * 0.2), (x + w * 0.66, y + h * 0.32)], fill=INK))
    if not lit:
        out.add(polygon([(x + w * 0.1, y + h * 0.9), (x + w * 0.45, y + h * 0.08),
                         (x + w * 0.62, y + h * 0.08), (x + w * 0.22, y + h * 0.9)],
                        fill="#ffffff", opacity=0.05))
    cols, rows = panes
    bars = group(stroke=frame.base, stroke_width=4)
    for k in range(1, cols):
        bars.add(line(x + w * k / cols, y, x + w * k / cols, y + h))
    for k in range(1, rows):
        bars.add(line(x, y + h * k / rows, x + w, y + h * k / rows))
    out.add(bars)
    out.add(rect(x, y, w, h, fill="none", **ink(2)))
    out.add(rect(x - 8, y + h + 4, w + 16, 7, fill=frame.light, **ink(1.5)))
    return out
