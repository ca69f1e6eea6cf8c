"""spare025, the book piles of room 203 close up (a close-up popup): six piles on the floor
boards, left to right 3, 1, 5, none (a ribbon bookmark lying on the bare boards where a pile
should be), 4 and 2 books: the clue of the column safe (DESIGN.md section 7)."""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import INK
from ..sizes import CLOSEUP
from ..svg import Picture, group, line, rect
from ..things.books import book_pile, bookmark
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, -160), colour="#f0d29a", reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

BASE = 520                          # where the piles stand
PITCH = 100
THICK = 80


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def boards(pic: Picture):
    """The floor seen low and close: boards running away, the wall's skirting far behind."""
    w, h = CLOSEUP
    wall = floor03.STUDY_WALL
    out = group(rect(0, 0, w, 200, fill=linear(pic, 0, 0, 0, 200, [(0, wall.shadow),
                                                                     (1, wall.base)])))
    out.add(rect(0, 180, w, 24, fill=floor03.SHELF_WOOD.shadow))
    out.add(rect(0, 204, w, h - 204, fill=linear(pic, 0, 204, 0, h,
                                                  [(0, floor03.BOARDS_SECOND.shadow),
                                                   (1, floor03.BOARDS_SECOND.base)])))
    for k in range(-6, 14):
        x0 = 340 + (k - 3.5) * 60
        out.add(line(340 + (x0 - 340) * 0.3, 204, x0 * 1.0 + (x0 - 340) * 0.9, h, stroke=INK,
                     stroke_width=2, opacity=0.55))
    return out


def piles(pic: Picture):
    out = group()
    for k, count in enumerate(floor03.PILES):
        cx = 340 + (k - 2.5) * PITCH
        out.add(LIGHT.contact(pic, cx, BASE + 4, 60, 12, opacity=0.5))
        if count:
            out.add(book_pile(pic, cx, BASE, count, 88, THICK * 0.5, seed=f"pile-{k}",
                              light=lit(cx, BASE - 100)))
        else:
            out.add(bookmark(cx - 36, BASE - 10, 74))
    return out


def scene(pic: Picture):
    return group(boards(pic), piles(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
