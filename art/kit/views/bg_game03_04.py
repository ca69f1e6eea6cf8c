"""bg_game03_04, room 203: the tall bookcase across the back wall, one book missing from the
shelf at eye height, the fixed panel at its right with its small cover; six piles of books on
the floor in front of it, 3, 1, 5, none (a bookmark on the bare boards), 4 and 2 books, as
the column safe wants them; an old armchair by the left wall. A bare bulb lights it.

States (the background: the bookcase swung in on its hinge, the doorway behind it open on
the hidden room): shelf "closed" / "open"; book (the old book back in the gap).
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import BRASS, CHROME, INK, PAPER, mix, tone
from ..perspective import Perspective
from ..room.boards import boarded_floor
from ..room.bookcases import bookcase, bookcase_boards, bookcase_swung
from ..room.lamps import hanging_lamp
from ..room.shell import room_shell
from ..room.blocks import block
from ..space import Space
from ..style import LINE, LINE_FINE, form, ink
from ..svg import El, Picture, ellipse, group, line, path, polygon, rect, url
from ..things.books import book_pile, bookmark, spine
from . import floor03

S = Space(ceiling=2.9)
P = Perspective()
Z_BACK = 2.8
BACK = (*S.point(-1.6, S.ceiling, Z_BACK), *S.point(1.6, 0, Z_BACK))
LIGHT = Light(source=(375, 96), colour="#f0d29a", reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

CASE = (192, 132, 336, 544)
LEVELS = 6
GAP_SHELF = 2
GAP = (312, 348)                   # the missing book's space on that shelf
DOORWAY = (204, 152, 312, 524)
PILLAR = (545, 180, 110, 460)      # the fixed panel at the case's right
COVER = (572, 362, 56, 70)         # its small cover
OLD_BOOK = tone("#6f3a36")
PILES_Z = 1.5
PILE_XS = (-0.55, -0.33, -0.1, 0.13, 0.36, 0.58)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor03.STUDY_WALL, lower=floor03.SHELF_WOOD,
                           dado=0.66, floor=floor03.BOARDS, tiles_across=6, tiles_deep=4,
                           peel=0.5, glazed=False, side_shade=0.5, seed="room-203"))
    out.add(boarded_floor(pic, BACK, P, floor03.BOARDS_SECOND, boards=14, seed="203-boards"))
    out.add(hanging_lamp(pic, 375, 0, 40, width=84, lit=True, light=(0, -1)))
    out.add(LIGHT.pool(pic, 375, 860, 300, 90, opacity=0.12))
    return out


def hidden_room(pic: Picture):
    """What the doorway shows: the narrow room behind, its far wall pinned with plans, the
    lamp on the desk throwing its warm light from the right."""
    x, y, w, h = DOORWAY
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    out = group(rect(x, y, w, h, fill=floor03.PLASTER.shadow), clip_path=url(clip))
    far = (300, 310, 150, 235)
    out.add(rect(*far, fill=floor03.PLASTER.base))
    for k, (px, py) in enumerate(((318, 350), (370, 336), (404, 372))):
        out.add(rect(px, py, 34, 44, fill=PAPER.base, opacity=0.7, **ink(1)))
        out.add(ellipse(px + 17, py + 24, 9, 12, fill="none", stroke="#5a4636",
                        stroke_width=1.4, opacity=0.7))
    out.add(polygon([(x, y + h), (x + w, y + h), (far[0] + far[2], far[1] + far[3]),
                     (far[0], far[1] + far[3])], fill=floor03.BOARDS_SECOND.shadow))
    out.add(ellipse(470, 480, 90, 120, fill=floor03.NIGHT_LIGHT, opacity=0.22,
                    filter=blur(pic, 30)))
    out.add(rect(x, y, w, h, fill=INK, opacity=0.3))
    return out


def case(pic: Picture, state: str, book: bool):
    x, y, w, h = CASE
    out = group()
    if state == "open":
        dx, dy, dw, dh = DOORWAY
        out.add(form(pic, rect(dx - 14, dy - 14, dw + 28, dh + 14), floor03.SHELF_WOOD,
                     light=lit(375, 200), shadow=5, highlight=2))
        out.add(rect(dx, dy, dw, dh, fill=INK))
        out.add(hidden_room(pic))
        hinge = S.lateral(dx, Z_BACK)
        swung = S.side_wall(hinge, Z_BACK, Z_BACK + 1.3, top=2.45)
        out.add(bookcase_swung(pic, swung, levels=LEVELS, wood=floor03.SHELF_WOOD,
                               seed="case-back"))
        return out
    out.add(bookcase(pic, x, y, w, h, levels=LEVELS, wood=floor03.SHELF_WOOD, seed="case",
                     gap=(GAP_SHELF, *GAP), light=lit(375, 400)))
    if book:
        board = bookcase_boards(y, h, LEVELS)[GAP_SHELF]
        step = (h - 2 * h * 0.04) / LEVELS
        bh = step * 0.86
        out.add(spine(pic, GAP[0] + 2, board - bh, GAP[1] - GAP[0] - 4, bh, OLD_BOOK,
                      light=lit(330, 360), weight=LINE_FINE))
    return out


def pillar(pic: Picture):
    """The fixed panel at the case's right, the small cover at eye height."""
    x, y, w, h = PILLAR
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=20,
                             opacity=0.35))
    out.add(form(pic, rect(x, y, w, h), floor03.SHELF_WOOD, light=lit(x, y + h / 2), shadow=5,
                 highlight=2))
    for k in range(3):
        py = y + 16 + k * (h - 32) / 3
        out.add(rect(x + 10, py, w - 20, (h - 32) / 3 - 10, fill=floor03.SHELF_WOOD.shadow,
                     opacity=0.5, **ink(LINE_FINE)))
    cx, cy, cw, ch = COVER
    out.add(form(pic, rect(cx, cy, cw, ch, r=3), floor03.SHELF_WOOD, light=lit(cx, cy), shadow=3,
                 highlight=1.5, line=LINE))
    out.add(rect(cx + cw / 2 - 5, cy + ch * 0.45, 10, 4, r=2, fill=BRASS.shadow))
    return out


def side_cabinet(pic: Picture):
    """A low cabinet by the left wall, an old globe on it."""
    body = block(pic, S, (-1.55, -0.95), (0.0, 0.75), (2.1, 2.55), floor03.SHELF_WOOD,
                 light=lit(120, 600))
    out = group(LIGHT.contact(pic, *S.point(-1.25, 0, 2.25), 110, 14), body.group)
    for s0, s1 in ((0.06, 0.48), (0.52, 0.94)):
        dx, dy, dw, dh = body.front_rect(s0, 0.1, s1, 0.9)
        out.add(rect(dx, dy, dw, dh, fill=floor03.SHELF_WOOD.shadow, opacity=0.5,
                     **ink(LINE_FINE)))
        out.add(ellipse(dx + dw * (0.85 if s0 < 0.5 else 0.15), dy + dh / 2, 3, 3,
                        fill=BRASS.base, **ink(1)))
    gx, gy = body.on_top(0.5, 0.5)
    r = S.scale(2.3) * 0.14
    out.add(rect(gx - 3, gy - r * 0.9, 6, r * 0.9, fill=BRASS.shadow, **ink(1)))
    out.add(form(pic, ellipse(gx, gy - r * 1.9, r, r), tone("#5c6e66"), light=lit(gx, gy),
                 shadow=4, highlight=2, line=LINE_FINE))
    out.add(path(f"M{gx} {gy - r * 2.9} q{r * 0.6} {r} 0 {r * 2}", fill="none",
                 stroke="#3c4a44", stroke_width=1.5))
    out.add(path(f"M{gx - r} {gy - r * 1.9} h{r * 2}", fill="none", stroke="#3c4a44",
                 stroke_width=1.2))
    out.add(path(f"M{gx - r * 1.15} {gy - r * 1.4} a{r * 1.2} {r * 1.2} 0 0 1 {r * 1.6} "
                 f"{-r * 1.5}", fill="none", stroke=BRASS.shadow, stroke_width=2.5))
    return out


def piles(pic: Picture):
    out = group()
    for count, px in zip(floor03.PILES, PILE_XS):
        cx, base = S.point(px, 0, PILES_Z)
        k = S.scale(PILES_Z)
        out.add(LIGHT.contact(pic, cx, base, 48, 8, opacity=0.45))
        if count:
            out.add(book_pile(pic, cx, base, count, k * 0.19, k * 0.045, seed=f"pile-{px}",
                              light=lit(cx, base), weight=LINE_FINE))
        else:
            out.add(bookmark(cx - 26, base - 4, 50))
    return out


def scene(pic: Picture, shelf: str = "open", book: bool = False):
    """The whole view in the given state, back to front."""
    return group(room(pic), case(pic, shelf, book), pillar(pic), side_cabinet(pic), piles(pic))
