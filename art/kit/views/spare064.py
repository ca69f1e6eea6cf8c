"""spare064, the bookcase's shelf at eye height close up (a close-up popup of room 203): the
books standing tall either side, one book's space empty and dark between them. Put back, the
old picture book stands in it, its worn spine to the eye.

States: gap "empty" / the book in it. The background: the book in it.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import INK, PAPER
from ..sizes import CLOSEUP
from ..style import LINE, form, ink
from ..svg import Picture, group, rect
from ..pictograms import pictogram
from ..things.books import book_row, spine
from ..ui.frames import closeup_frame
from . import floor03
from .bg_game03_04 import OLD_BOOK

LIGHT = Light(source=(340, -160), colour="#f0d29a", reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

GAP = (280, 140, 120, 400)
BOARD = 536


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def shelf(pic: Picture, book: bool):
    w, h = CLOSEUP
    wood = floor03.SHELF_WOOD
    out = group(rect(0, 0, w, h, fill=INK))
    out.add(rect(0, 0, w, BOARD, fill=wood.shadow, opacity=0.4))
    out.add(form(pic, rect(-10, 96, w + 20, 30), wood, light=lit(340, 100), shadow=6,
                 highlight=2))
    gx, gy, gw, gh = GAP
    out.add(book_row(pic, 20, BOARD, gx - 22, 396, seed="gap-left", light=lit(150, 200),
                     weight=LINE))
    out.add(book_row(pic, gx + gw + 2, BOARD, w - gx - gw - 20, 396, seed="gap-right",
                     light=lit(520, 200), weight=LINE))
    if book:
        bx, bw, bh = gx + 8, gw - 16, 384
        out.add(spine(pic, bx, BOARD - bh, bw, bh, OLD_BOOK, light=lit(bx, 200), weight=LINE))
        # Its spine worn pale along the edges, a child's heart drawn on its label.
        out.add(rect(bx + 8, BOARD - bh + 100, bw - 16, 90, fill=PAPER.base, opacity=0.85,
                     **ink(2)))
        cx, cy = bx + bw / 2, BOARD - bh + 145
        out.add(pictogram("heart", cx, cy, 46, fill="#b3312c"))
    else:
        out.add(rect(gx + 4, BOARD - 396, gw - 8, 396, fill=INK, opacity=0.9))
        out.add(rect(gx + 4, BOARD - 40, gw - 8, 40, fill=wood.shadow, opacity=0.35))
    out.add(form(pic, rect(-10, BOARD, w + 20, 34), wood, light=lit(340, BOARD), shadow=8,
                 highlight=3))
    out.add(rect(0, BOARD + 34, w, h, fill=wood.shadow, opacity=0.6))
    return out


def scene(pic: Picture, book: bool = True):
    return group(shelf(pic, book))


def frame(pic: Picture):
    return closeup_frame(pic)
