"""The interface's surfaces: enamel plates with a brass rim (buttons, dialog panels), the
steel bars of the header and footer, and the sunk slots of the inventory."""
from __future__ import annotations

from ..filters import recess, soft_shadow
from ..noise import rng
from ..paint import linear, radial
from ..palette import BRASS, INK, SLATE, STEEL, Tone
from ..style import LINE, ink
from ..svg import El, Picture, circle, group, line, path, rect

SHADOW_MARGIN = 8     # room a plate leaves round itself inside its picture for its drop shadow


def plate(pic: Picture, x: float, y: float, w: float, h: float, face: Tone = SLATE,
          rim: Tone | None = BRASS, radius: float = 16, rim_width: float = 4,
          lifted: bool = True) -> El:
    """A raised plate: drop shadow, a metal rim, a face lit from above. Buttons and panels are
    plates; `lifted` False lays it flat (no drop shadow)."""
    out = group(filter=soft_shadow(pic, 0, 4, 4, 0.6) if lifted else None)
    inset = rim_width if rim else 0
    if rim:
        out.add(rect(x, y, w, h, r=radius, fill=linear(
            pic, 0, y, 0, y + h, [(0, rim.light), (0.45, rim.base), (1, rim.shadow)])))
    fx, fy, fw, fh = x + inset, y + inset, w - 2 * inset, h - 2 * inset
    fr = max(2, radius - inset)
    out.add(rect(fx, fy, fw, fh, r=fr, fill=linear(
        pic, 0, fy, 0, fy + fh, [(0, face.light), (0.18, face.base), (1, face.shadow)])))
    # The lit top lip and the dark bottom lip of the face.
    out.add(path(f"M{fx + fr} {fy + 2.5} H{fx + fw - fr}", stroke="#ffffff", stroke_width=2,
                 opacity=0.28, stroke_linecap="round"))
    out.add(path(f"M{fx + fr} {fy + fh - 2} H{fx + fw - fr}", stroke=INK, stroke_width=2,
                 opacity=0.5, stroke_linecap="round"))
    if rim:
        out.add(rect(fx, fy, fw, fh, r=fr, fill="none", stroke=INK, stroke_width=1.5,
                     opacity=0.8))
    out.add(rect(x, y, w, h, r=radius, fill="none", **ink(LINE)))
    return out


def screw(pic: Picture, cx: float, cy: float, r: float = 6, seed: int | str = 0) -> El:
    """A flat-head screw; its slot turned by the seed."""
    angle = rng(seed).uniform(0, 180)
    return group(circle(cx, cy, r, fill=linear(pic, cx - r, cy - r, cx + r, cy + r,
                                                 [(0, STEEL.light), (1, STEEL.shadow)]),
                        **ink(1.5)),
                 line(cx - r * 0.7, cy, cx + r * 0.7, cy, stroke=INK, stroke_width=1.6,
                      transform=f"rotate({angle:.0f} {cx} {cy})"))


def corner_piece(pic: Picture, cx: float, cy: float, sx: int, sy: int, arm: float = 96,
                 width: float = 34) -> El:
    """An L-shaped brass corner piece with its screw, its outer corner at (cx, cy); sx and sy
    (1 or -1) point along its arms, into the frame it holds."""
    a, t = arm, width
    d = (f"M{cx} {cy + sy * a} V{cy + sy * 14} Q{cx} {cy} {cx + sx * 14} {cy} H{cx + sx * a} "
         f"L{cx + sx * (a - 14)} {cy + sy * t} H{cx + sx * (t + 8)} Q{cx + sx * t} {cy + sy * t} "
         f"{cx + sx * t} {cy + sy * (t + 8)} V{cy + sy * (a - 14)} Z")
    return group(path(d, fill=linear(pic, cx, cy, cx + sx * a, cy + sy * a,
                                     [(0, BRASS.light), (1, BRASS.shadow)]), **ink(2)),
                 screw(pic, cx + sx * t * 0.53, cy + sy * t * 0.53, t * 0.17, seed=f"{sx}{sy}"))


def panel(pic: Picture, x: float, y: float, w: float, h: float, face: Tone = SLATE,
          rim: Tone = BRASS) -> El:
    """A dialog panel: a big brushed plate with a brass piece on each corner and a sunk inner
    field where its texts and buttons sit."""
    out = group(plate(pic, x, y, w, h, face, rim, radius=22, rim_width=6))
    out.add(_brushed(x + 8, y + 8, w - 16, h - 16, seed=f"panel{w}x{h}"))
    m = 30
    out.add(rect(x + m, y + m, w - 2 * m, h - 2 * m, r=10, fill=face.shadow, opacity=0.55,
                 filter=recess(pic, 4, 4, 0.7)))
    out.add(rect(x + m, y + m, w - 2 * m, h - 2 * m, r=10, fill="none", stroke=face.light,
                 stroke_width=1.2, opacity=0.35))
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        out.add(corner_piece(pic, x if sx > 0 else x + w, y if sy > 0 else y + h, sx, sy,
                             arm=74, width=24))
    return out


def _brushed(x: float, y: float, w: float, h: float, seed: int | str, count: int = 46) -> El:
    """Faint horizontal streaks of brushed metal over the rectangle."""
    r = rng(seed)
    out = group(stroke="#ffffff", stroke_width=1)
    for _ in range(count):
        ly = r.uniform(y + 4, y + h - 4)
        lx = r.uniform(x - 40, x + w - 60)
        out.add(line(max(lx, x), ly, min(lx + r.uniform(60, 260), x + w), ly,
                     opacity=f"{r.uniform(0.02, 0.06):.3f}"))
    return out


def slot(pic: Picture, x: float, y: float, w: float, h: float, lit: bool,
         face: Tone = SLATE) -> El:
    """An inventory cell: a tray sunk into the header; `lit` when it holds an item (a pale
    inner light under the icon), dark when empty."""
    inner = (linear(pic, 0, y, 0, y + h, [(0, face.shadow), (1, INK)]) if not lit else
             linear(pic, 0, y, 0, y + h, [(0, "#4d5f58"), (0.55, "#3a4a47"), (1, "#27323a")]))
    out = group(rect(x, y, w, h, r=10, fill=inner, filter=recess(pic, 5, 4, 0.85)))
    if lit:
        out.add(rect(x, y, w, h, r=10, fill=radial(pic, x + w / 2, y + h * 0.55, w * 0.5, [
            (0, "#dcefe3", 0.16), (1, "#dcefe3", 0)])))
    out.add(rect(x, y, w, h, r=10, fill="none", **ink(LINE)))
    out.add(path(f"M{x + 10} {y + h + 1.5} H{x + w - 10}", stroke=face.light, stroke_width=1.5,
                 opacity=0.45))
    return out


def bar(pic: Picture, w: float, h: float, edge: str, face: Tone = SLATE,
        trim: Tone = BRASS, seed: int | str = 1) -> El:
    """A header or footer bar of w x h: brushed steel, a row of rivets, and a brass trim along
    the `edge` ("bottom" for the header, "top" for the footer) where it meets the room."""
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, (
        [(0, face.light), (0.12, face.base), (1, face.shadow)] if edge == "bottom" else
        [(0, face.shadow), (0.2, face.base), (0.85, face.base), (1, face.shadow)]))))
    out.add(_brushed(0, 0, w, h, seed))
    trim_y = h - 9 if edge == "bottom" else 3
    out.add(rect(0, trim_y, w, 6, fill=linear(pic, 0, trim_y, 0, trim_y + 6,
                                              [(0, trim.light), (1, trim.shadow)])))
    out.add(line(0, trim_y, w, trim_y, stroke=INK, stroke_width=1.5))
    out.add(line(0, trim_y + 6, w, trim_y + 6, stroke=INK, stroke_width=1.5))
    out.add(rect(0, h - 3 if edge == "bottom" else 0, w, 3, fill=INK))
    rivet_y = 12 if edge == "bottom" else h - 12
    for k in range(8):
        out.add(screw(pic, 14 + k * (w - 28) / 7, rivet_y, 4, seed=f"{seed}-{k}"))
    return out


def name_plate(pic: Picture, x: float, y: float, w: float, h: float,
               face: Tone = SLATE, rim: Tone = BRASS) -> El:
    """A sunk plate with a brass edge and a screw at each end: where a title label sits."""
    r = h / 2
    return group(
        rect(x, y, w, h, r=r, fill=linear(pic, 0, y, 0, y + h, [(0, INK), (1, face.shadow)]),
             filter=recess(pic, 3, 3, 0.9)),
        rect(x, y, w, h, r=r, fill="none", stroke=rim.base, stroke_width=2),
        rect(x - 1.5, y - 1.5, w + 3, h + 3, r=r + 1.5, fill="none", **ink(1.5)),
        screw(pic, x + r, y + h / 2, 5, seed="left"),
        screw(pic, x + w - r, y + h / 2, 5, seed="right"))


def tray(pic: Picture, x: float, y: float, w: float, h: float, face: Tone = SLATE) -> El:
    """A long channel sunk into a bar (behind the inventory cells)."""
    return group(
        rect(x, y, w, h, r=14, fill=linear(pic, 0, y, 0, y + h, [(0, INK), (1, face.shadow)]),
             filter=recess(pic, 6, 5, 0.9)),
        rect(x, y, w, h, r=14, fill="none", **ink(2)),
        path(f"M{x + 14} {y + h + 1.5} H{x + w - 14}", stroke=face.light, stroke_width=1.5,
             opacity=0.5))
