"""Buttons: a plate that fills the picture (leaving room for its shadow) and says where its
glyph or label goes."""
from __future__ import annotations

from ..palette import BRASS, SLATE, Tone
from ..svg import Picture
from .plates import plate


def button(pic: Picture, face: Tone = SLATE, rim: Tone | None = BRASS,
           radius: float | None = 18, margin: float = 5) -> tuple[float, float]:
    """Adds a button plate filling the picture and returns the centre of its face.
    `radius` None makes it round (a disc in a square picture)."""
    x, y = margin, margin * 0.6
    w, h = pic.width - 2 * margin, pic.height - margin * 2.2
    r = min(w, h) / 2 if radius is None else radius
    pic.add(plate(pic, x, y, w, h, face, rim, radius=r, rim_width=4 if rim else 0))
    return x + w / 2, y + h / 2
