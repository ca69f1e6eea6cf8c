"""Iron railings with spear tips, and their gate."""
from __future__ import annotations

from ..palette import INK
from ..svg import El, PathData, group, path, rect


def iron_fence(x: float, y: float, w: float, h: float, spacing: float = 26,
               colour: str = INK, gate: tuple[float, float] | None = None) -> El:
    """Railings from x to x + w, their tips at y, standing h tall; `gate` (x0, x1) hangs a
    gate there with a chain across its middle."""
    out = group(fill=colour)
    out.add(rect(x, y + h * 0.18, w, 7))
    out.add(rect(x, y + h * 0.85, w, 7))
    bar = 5
    px = x + spacing / 2
    while px < x + w:
        in_gate = gate is not None and gate[0] <= px <= gate[1]
        top = y - (18 if in_gate else 0)
        tip = PathData().M(px - 6, top + 14).L(px, top).L(px + 6, top + 14).Z()
        out.add(rect(px - bar / 2, top + 10, bar, y + h - top - 10))
        out.add(path(tip))
        px += spacing
    if gate is not None:
        g0, g1 = gate
        out.add(rect(g0 - 8, y - 30, 16, h + 30))
        out.add(rect(g1 - 8, y - 30, 16, h + 30))
        mid = (g0 + g1) / 2
        chain = group(fill="none", stroke="#56657a", stroke_width=3)
        for k in range(-4, 5):
            chain.add(path(f"M{mid + k * 11 - 5} {y + h * 0.5} a6 4 0 1 0 11 0 a6 4 0 1 0 -11 0"))
        out.add(chain)
        out.add(rect(mid - 9, y + h * 0.5 - 2, 18, 20, r=3, fill="#8a97a2", stroke=INK,
                     stroke_width=2))
    return out
