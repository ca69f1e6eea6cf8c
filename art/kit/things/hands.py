"""A hanging hand and its forearm, frontal, pale and calm: clenched in a fist or gone slack
with the palm open. Soft shapes only, no wounds, nothing to fear."""
from __future__ import annotations

from ..palette import Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, group, path, rect

SKIN = tone("#b8b6a2", shadow=0.42, light=0.2)   # cold, bloodless, greyed like the linen

# The hand in a box 100 wide and 120 high, the wrist at the top centre (y 0), fingers down.
PALM = "M36 0 C30 12 22 30 21 50 C20 60 24 66 32 68 L72 68 C80 66 84 58 83 48 C82 30 74 12 66 0 Z"
FINGERS_OPEN = [  # (x, top, length, width): index to little finger
    (27, 58, 44, 12.5), (41, 62, 50, 13), (55, 62, 47, 12.5), (68, 58, 38, 11)]
THUMB_OPEN = "M80 26 C90 32 96 44 95 56 C94 63 88 65 85 60 C83 52 80 44 74 38 Z"
FIST = ("M34 0 C27 12 19 30 19 52 C19 72 26 88 40 92 C52 95 68 94 78 88 C86 82 88 68 86 52 "
        "C84 32 76 12 68 0 Z")
KNUCKLES = [(30, 84), (44, 89), (58, 89), (72, 84)]
THUMB_FIST = "M82 36 C90 44 90 58 82 64 C74 70 58 70 50 66 C46 63 48 57 54 57 C62 58 70 56 74 48 Z"


def _placed(x: float, y: float, w: float, h: float) -> str:
    return f"translate({x} {y}) scale({w / 100} {h / 120})"


def forearm(pic: Picture, x0: float, y0: float, x1: float, y1: float, width: float,
            skin: Tone = SKIN, light=TOP_LEFT, weight: float = LINE) -> El:
    """A forearm from (x0, y0) (where it comes out from under the sheet) to the wrist at
    (x1, y1), `width` px wide at the wrist and a little wider above."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5 or 1
    nx, ny = -dy / length, dx / length
    top_half, wrist_half = width * 0.62, width * 0.5
    d = (PathData().M(x0 + nx * top_half, y0 + ny * top_half)
         .C(x0 + dx * 0.4 + nx * top_half * 1.02, y0 + dy * 0.4 + ny * top_half * 1.02,
            x1 - dx * 0.25 + nx * wrist_half, y1 - dy * 0.25 + ny * wrist_half,
            x1 + nx * wrist_half, y1 + ny * wrist_half)
         .L(x1 - nx * wrist_half, y1 - ny * wrist_half)
         .C(x1 - dx * 0.25 - nx * wrist_half, y1 - dy * 0.25 - ny * wrist_half,
            x0 + dx * 0.4 - nx * top_half * 1.02, y0 + dy * 0.4 - ny * top_half * 1.02,
            x0 - nx * top_half, y0 - ny * top_half).Z())
    return form(pic, path(d), skin, light=light, shadow=width * 0.14, highlight=width * 0.05,
                line=weight)


def hand(pic: Picture, x: float, y: float, w: float, h: float, pose: str = "fist",
         skin: Tone = SKIN, light=TOP_LEFT, weight: float = LINE) -> El:
    """A hand hanging in the box (x, y, w, h), the wrist at the top middle: "fist", clenched,
    the thumb across the curled fingers; "open", the palm toward the viewer, the fingers gone
    slack."""
    if pose not in ("fist", "open"):
        raise ValueError(f"hand pose is 'fist' or 'open', not {pose!r}")
    k = w / 100
    shade = dict(light=light, shadow=7 * k, highlight=2.5 * k, line=weight)
    placed = _placed(x, y, w, h)
    out = group()
    if pose == "open":
        for fx, top, length, fw in FINGERS_OPEN:
            finger = rect(fx - fw / 2, top, fw, length, r=fw / 2)
            out.add(group(form(pic, finger, skin, **shade), transform=placed))
            out.add(group(path(f"M{fx - fw * 0.3} {top + length * 0.45} h{fw * 0.6}",
                               stroke=skin.shadow, stroke_width=1.6, stroke_linecap="round"),
                          rect(fx - fw * 0.32, top + length - fw * 0.95, fw * 0.64, fw * 0.7,
                               r=fw * 0.3, fill=skin.light, opacity=0.7),
                          transform=placed))
        out.add(group(form(pic, path(PALM), skin, **shade), transform=placed))
        out.add(group(form(pic, path(THUMB_OPEN), skin, **shade), transform=placed))
        creases = group(fill="none", stroke=skin.shadow, stroke_width=2, stroke_linecap="round",
                        transform=placed)
        creases.add(path("M30 40 C42 34 58 36 76 30"), path("M34 52 C46 48 60 50 74 46"),
                    path("M68 18 C58 28 54 40 56 60"))
        out.add(creases)
        return out
    out.add(group(form(pic, path(FIST), skin, **shade), transform=placed))
    folds = group(fill="none", stroke=skin.shadow, stroke_width=2.2, stroke_linecap="round",
                  transform=placed)
    for (ax, ay), (bx, by) in zip(KNUCKLES, KNUCKLES[1:]):
        folds.add(path(f"M{(ax + bx) / 2} {min(ay, by) - 26} Q{(ax + bx) / 2 + 2} "
                       f"{(ay + by) / 2 - 12} {(ax + bx) / 2} {(ay + by) / 2 + 2}"))
    out.add(folds)
    out.add(group(*[rect(kx - 6, ky - 10, 12, 8, r=4, fill=skin.light, opacity=0.55)
                    for kx, ky in KNUCKLES], transform=placed))
    out.add(group(form(pic, path(THUMB_FIST), skin, **shade), transform=placed))
    out.add(group(rect(50, 58, 10, 7, r=3, fill=skin.light, opacity=0.7), transform=placed))
    return out


def fist_gap(x: float, y: float, w: float, h: float) -> tuple[float, float]:
    """Where, in a hand(x, y, w, h, "fist"), a thing held in it shows between the curled
    fingers: the point at the bottom of the fist between the middle and ring fingers."""
    return x + w * 0.51, y + h * 0.76


