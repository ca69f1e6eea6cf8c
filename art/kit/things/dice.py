"""A die's face, drawn as the shape itself: the clue a player counts, in any language."""
from __future__ import annotations

from ..palette import INK, Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, circle, group, rect

BONE_WHITE = tone("#d9d6c8")

# Where the pips of each face lie, in thirds of the face (0 the near edge, 1 the middle).
PIPS = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}


def dice_face(pic: Picture, x: float, y: float, size: float, pips: int,
              face: Tone | None = BONE_WHITE, pip: str = INK, drawn: bool = False,
              light=TOP_LEFT, weight: float = LINE) -> El:
    """The face showing `pips` (1-6) in the square (x, y, size): a rounded die face with its
    pips, or, `drawn`, the face as a hand draws it in ink (no fill, the pips dots)."""
    if pips not in PIPS:
        raise ValueError(f"a die face shows 1 to 6 pips, not {pips}")
    r = size * 0.16
    out = group()
    if drawn or face is None:
        out.add(rect(x, y, size, size, r=r, fill="none", stroke=pip, stroke_width=weight,
                     stroke_linejoin="round"))
    else:
        out.add(form(pic, rect(x, y, size, size, r=r), face, light=light, shadow=size * 0.08,
                     highlight=size * 0.03, line=weight))
    step = size * 0.27
    for col, row in PIPS[pips]:
        out.add(circle(x + size / 2 + (col - 1) * step, y + size / 2 + (row - 1) * step,
                       size * 0.09, fill=pip))
    return out


