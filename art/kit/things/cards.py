"""Cards: key cards and ID cards, with a stripe, a chip or a photo box; never any writing."""
from __future__ import annotations

from ..palette import BRASS, INK, SAGE, SHEET, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, path, rect


def card(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone = SAGE,
         stripe: bool = True, chip: bool = False, photo: bool = False,
         light=TOP_LEFT) -> El:
    """A card with rounded corners in the rectangle. Lines stand where printing would be;
    a clue on a card is drawn on top with kit.glyphs."""
    r = min(w, h) * 0.08
    out = group(form(pic, rect(x, y, w, h, r=r), tone, light=light, shadow=max(3, h * 0.05),
                     highlight=2))
    if stripe:
        out.add(rect(x, y + h * 0.62, w, h * 0.14, fill=INK, opacity=0.85))
    if chip:
        cx, cy, cw, ch = x + w * 0.1, y + h * 0.28, w * 0.16, h * 0.22
        out.add(form(pic, rect(cx, cy, cw, ch, r=3), BRASS, light=light, shadow=2, highlight=1,
                     line=LINE_FINE))
        out.add(path(f"M{cx} {cy + ch / 2} h{cw} M{cx + cw / 2} {cy} v{ch}", stroke=BRASS.shadow,
                     stroke_width=1.2))
    if photo:
        px, py, pw, ph = x + w * 0.08, y + h * 0.16, w * 0.26, h * 0.62
        out.add(rect(px, py, pw, ph, fill=SHEET.shadow, **ink(LINE_FINE)))
        out.add(circle(px + pw / 2, py + ph * 0.38, pw * 0.2, fill=tone.shadow))
        out.add(path(f"M{px + pw * 0.15} {py + ph} q{pw * 0.35} {-ph * 0.5} {pw * 0.7} 0 Z",
                     fill=tone.shadow))
    left = x + w * (0.42 if photo else 0.1)
    for k, share in enumerate((0.5, 0.36, 0.42)):
        ly = y + h * (0.22 + 0.12 * k)
        if ly > y + h * 0.58 and stripe:
            break
        out.add(rect(left, ly, w * share, h * 0.045, r=h * 0.02, fill=tone.shadow, opacity=0.8))
    return out
