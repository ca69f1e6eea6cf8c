"""A hanging hand and its forearm, frontal, the palm toward the viewer, pale and calm: clenched
in a fist or gone slack and open. Soft shapes only, no wounds, nothing to fear."""
from __future__ import annotations

from ..palette import INK, Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, group, path

SKIN = tone("#b8b6a2", shadow=0.42, light=0.2)   # cold, bloodless, greyed like the linen

# The hand in a box 100 wide and 120 high, the wrist at the top middle (y 0), fingers down.
PALM_OPEN = ("M35 0 C30 14 22 30 19 48 C17 58 20 64 28 66 L74 66 C82 64 84 56 82 46 "
             "C80 30 72 14 66 0 Z")
# Fingers of the open hand: (x of the base's middle, base y, length, base width, lean in
# degrees), index to little finger.
FINGERS_OPEN = [(28, 60, 40, 14, 5), (42, 62, 45, 14.5, 1), (56, 62, 42, 14, -2),
                (69, 58, 32, 12.5, -7)]
THUMB_OPEN = "M76 24 C86 30 94 42 96 54 C97 62 92 66 87 62 C83 56 80 48 72 42 Z"
PALM_FIST = ("M34 0 C28 12 20 26 19 42 L20 60 L81 60 L82 42 C81 26 73 12 67 0 Z")
# Curled fingers of the fist: (left, right, bottom), index to little finger.
FINGERS_FIST = [(20, 36, 90), (36, 51.5, 95), (51.5, 66, 93), (66, 80, 86)]
THUMB_FIST = ("M84 34 C92 42 90 56 80 62 C70 68 50 70 38 66 C30 63 31 55 38 54 "
              "C50 55 64 54 70 46 Z")


def _placed(x: float, y: float, w: float, h: float) -> str:
    return f"translate({x} {y}) scale({w / 100} {h / 120})"


def _forearm_path(x0: float, y0: float, x1: float, y1: float, width: float) -> PathData:
    """A forearm from (x0, y0) to the wrist at (x1, y1), `width` px wide at the wrist and a
    little wider above; it runs a little past the wrist, into the hand."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5 or 1
    nx, ny = -dy / length, dx / length
    x1, y1 = x1 + dx / length * width * 0.2, y1 + dy / length * width * 0.2
    top_half, wrist_half = width * 0.62, width * 0.5
    return (PathData().M(x0 + nx * top_half, y0 + ny * top_half)
            .C(x0 + dx * 0.4 + nx * top_half * 1.02, y0 + dy * 0.4 + ny * top_half * 1.02,
               x1 - dx * 0.25 + nx * wrist_half, y1 - dy * 0.25 + ny * wrist_half,
               x1 + nx * wrist_half, y1 + ny * wrist_half)
            .L(x1 - nx * wrist_half, y1 - ny * wrist_half)
            .C(x1 - dx * 0.25 - nx * wrist_half, y1 - dy * 0.25 - ny * wrist_half,
               x0 + dx * 0.4 - nx * top_half * 1.02, y0 + dy * 0.4 - ny * top_half * 1.02,
               x0 - nx * top_half, y0 - ny * top_half).Z())


def _finger(cx: float, top: float, length: float, width: float) -> str:
    """A finger hanging from (cx, top): tapering, its tip rounded."""
    tip = width * 0.4
    return (f"M{cx - width / 2} {top} L{cx - tip} {top + length - tip} "
            f"Q{cx - tip} {top + length} {cx} {top + length} "
            f"Q{cx + tip} {top + length} {cx + tip} {top + length - tip} L{cx + width / 2} {top} Z")


def hand(pic: Picture, x: float, y: float, w: float, h: float, pose: str = "fist",
         arm_from: tuple[float, float] | None = None, skin: Tone = SKIN, light=TOP_LEFT,
         weight: float = LINE) -> El:
    """A hand hanging in the box (x, y, w, h), the wrist at the top middle, the palm toward the
    viewer: "fist", the fingers curled into the palm and the thumb across them; "open", the
    fingers gone slack and the thumb fallen aside. `arm_from` draws the forearm too, from that
    point down to the wrist. One outline goes round the whole: the parts join without seams."""
    if pose not in ("fist", "open"):
        raise ValueError(f"hand pose is 'fist' or 'open', not {pose!r}")
    k = w / 100
    placed = _placed(x, y, w, h)
    parts: list[tuple[str, str | None]] = []       # (path, transform) in drawing order
    if arm_from is not None:
        parts.append((str(_forearm_path(*arm_from, x + w / 2, y, w * 0.3)), None))
    crease = dict(fill="none", stroke=skin.shadow, stroke_width=1.8 / k ** 0.5,
                  stroke_linecap="round")
    details = group()
    if pose == "open":
        parts.append((PALM_OPEN, placed))
        parts.append((THUMB_OPEN, placed))
        for cx, top, length, width, lean in FINGERS_OPEN:
            turn = f"{placed} rotate({lean} {cx} {top})"
            parts.append((_finger(cx, top, length, width), turn))
            details.add(group(
                path(f"M{cx - width * 0.28} {top + length * 0.42} h{width * 0.56} "
                     f"M{cx - width * 0.24} {top + length * 0.72} h{width * 0.48}", **crease),
                path(f"M{cx - width * 0.22} {top + length - width * 0.1} "
                     f"Q{cx} {top + length - width * 0.55} {cx + width * 0.22} "
                     f"{top + length - width * 0.1}", fill=skin.light, opacity=0.8),
                transform=turn))
        details.add(group(path("M24 40 C38 34 56 36 76 30", **crease),
                          path("M28 52 C42 48 58 50 72 46", **crease),
                          path("M70 16 C60 28 56 40 58 60", **crease), transform=placed))
    else:
        parts.append((PALM_FIST, placed))
        for left, right, bottom in FINGERS_FIST:
            r = (right - left) / 2
            parts.append((f"M{left} 40 V{bottom - r} Q{left} {bottom} {left + r} {bottom} "
                          f"Q{right} {bottom} {right} {bottom - r} V40 Z", placed))
            details.add(group(path(f"M{left + r * 0.5} {bottom - r * 1.6} h{r}", **crease),
                              transform=placed))
        for (_, right, bottom), (_, _, next_bottom) in zip(FINGERS_FIST, FINGERS_FIST[1:]):
            details.add(group(path(f"M{right} 46 V{min(bottom, next_bottom) - 4}", fill="none",
                                   stroke=INK, stroke_width=weight * 0.8 / k,
                                   stroke_linecap="round"), transform=placed))
        details.add(group(path("M21 44 Q50 38 80 44", **crease),
                          path("M30 14 Q38 30 34 40", **crease), transform=placed))
    thumb = THUMB_FIST if pose == "fist" else None
    out = group()
    for d, transform in parts + ([(thumb, placed)] if thumb else []):
        width = weight * 2 / (k if transform else 1)
        out.add(path(d, fill=INK, stroke=INK, stroke_width=width, stroke_linejoin="round",
                     transform=transform))

    def filled(d: str, transform: str | None) -> El:
        scale = 1 if transform else k
        return group(form(pic, path(d), skin, light=light, shadow=3.2 * scale,
                          highlight=1.2 * scale, line=None), transform=transform)

    for d, transform in parts:
        out.add(filled(d, transform))
    out.add(details)
    if thumb:
        # The thumb lies over the curled fingers: its own outline shows against them.
        out.add(filled(thumb, placed))
        out.add(path(thumb, fill="none", stroke=INK, stroke_width=weight / k,
                     stroke_linejoin="round", transform=placed))
        out.add(group(path("M40 57 Q36 60 40 63", fill=skin.light, stroke=skin.shadow,
                           stroke_width=1.2), transform=placed))
    return out


def fist_gap(x: float, y: float, w: float, h: float) -> tuple[float, float]:
    """Where, in a hand(x, y, w, h, "fist"), a thing held in it shows between the curled
    fingers: the bottom of the fist between the middle and ring fingers."""
    return x + w * 0.515, y + h * 0.78
