"""spare038, the back of the whiteboard (a close-up popup of bg_game04_07): the board turned
round on its stand, its aluminium frame and pivots, and on its face capitals in red, scattered,
with black capitals scrawled over them. Rubbing the black off leaves the red L, A, N, E, S in
reading order, and grey ghosts where the black was. The conference room's tube lights it from
above right.

States: scrawl (the black letters over the red). The background: the black rubbed off.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import CHROME, INK, tone
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form
from ..svg import Picture, circle, group, path, rect
from ..things.notes import scrawl
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(560, -140), colour=floor04.TUBE, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

FACE = (48, 104, 584, 472)             # the board's face inside its frame
WRITING = (60, 120, 560, 440)          # where the letters are (the Writing node)
BOARD_WHITE = tone("#cfd4d1")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def stand(pic: Picture):
    """The room behind, dark, and the stand's uprights at either side."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, floor04.CONFERENCE_WALL.shadow),
                                                                (1, floor04.DADO.shadow)])))
    for ux in (14, w - 30):
        out.add(form(pic, rect(ux, 0, 16, h), CHROME, light=lit(ux, 300), shadow=4, highlight=1.5))
    return out


def board(pic: Picture):
    x, y, w, h = FACE
    out = group(form(pic, rect(x - 14, y - 14, w + 28, h + 28, r=6), CHROME,
                     light=lit(x + w / 2, y), shadow=6, highlight=2))
    out.add(rect(x, y, w, h, fill=linear(pic, x, y, x + w, y + h,
                                         [(0, BOARD_WHITE.light), (0.6, BOARD_WHITE.base),
                                          (1, BOARD_WHITE.shadow)]), stroke=INK, stroke_width=2))
    for px in (x - 20, x + w + 20):
        out.add(form(pic, circle(px, y + h / 2, 13), CHROME, light=lit(px, y), shadow=3,
                     highlight=1.5, line=LINE_FINE))
        out.add(circle(px, y + h / 2, 4, fill=INK))
    # Old marks that never came off: a faint grey haze and a dried drip.
    r = rng("board-back")
    for k in range(3):
        out.add(scrawl(x + r.uniform(40, w - 200), y + r.uniform(40, h - 40), r.uniform(80, 160),
                       seed=f"haze{k}", colour="#a7aeab", size=9))
    out.add(path(f"M{x + w * 0.82} {y + h * 0.1} q4 30 -2 60", fill="none",
                 stroke=floor04.RED_INK, stroke_width=2, opacity=0.4))
    return out


def letters(scrawled: bool):
    x, y, w, h = WRITING
    out = group()
    if not scrawled:
        out.add(group(floor04.board_letters(x, y, w, h, "#8c9491", floor04.BLACK_LETTERS, 11,
                                            "black"), opacity=0.22))
    out.add(floor04.board_letters(x, y, w, h, floor04.RED_INK, floor04.RED_LETTERS, 9, "red"))
    if scrawled:
        out.add(floor04.board_letters(x, y, w, h, floor04.BLACK_INK, floor04.BLACK_LETTERS, 11,
                                      "black"))
    return out


def scene(pic: Picture, scrawl_there: bool = False):
    return group(stand(pic), board(pic), letters(scrawl_there))


def frame(pic: Picture):
    return closeup_frame(pic)
