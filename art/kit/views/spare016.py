"""spare016, the bead string close up (a close-up popup of room 202): the string hangs
straight down the bed's head post from its brass clasp, seventeen beads white and black, the
tassel under the last; beside it the ribbon tag the child numbered 1 to 17, one number
level with each bead. The clue of the nurse-call board: the black beads are the buttons to
light (DESIGN.md section 7)."""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import INK, PAPER, mix, tone
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, rect
from ..things.beads import bead_centres, bead_string
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(520, 120), colour=floor03.NIGHT_LIGHT, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

CLASP = (300, 44)
PITCH = 30.5
RIBBON = (346, 52, 66, 570)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def backdrop(pic: Picture):
    """The head post, wood grain running down it, and the faded wallpaper behind."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor03.NURSERY_WALL.shadow))
    for k in range(12):
        out.add(rect(20 + k * 58, 0, 16, h, fill=floor03.NURSERY_STRIPE.shadow, opacity=0.5))
    post = floor03.TOY_WOOD
    out.add(form(pic, rect(180, -10, 96, h + 20), post, light=lit(220, 300), shadow=14,
                 highlight=4))
    for k in range(6):
        gx = 196 + k * 13
        out.add(path(f"M{gx} 0 q6 {h * 0.3} -2 {h * 0.6} t3 {h * 0.4}", fill="none",
                     stroke=post.shadow, stroke_width=1.5, opacity=0.6))
    out.add(form(pic, rect(240, 30, 90, 26, r=8), tone("#9a7b4f"), light=lit(280, 40),
                 shadow=4, highlight=2))
    return out


def ribbon(pic: Picture):
    x, y, w, h = RIBBON
    paper = tone(mix(PAPER.base, "#d8c8c0", 0.4))
    out = group(form(pic, path(f"M{x} {y} H{x + w} V{y + h} L{x + w / 2} {y + h - 22} L{x} "
                               f"{y + h} Z"), paper, light=lit(x, y), shadow=4, highlight=2))
    for k, (bx, by) in enumerate(bead_centres(*CLASP, PITCH, 17)):
        out.add(stroke_text(str(k + 1), x + w / 2, by - 9, 18, colour="#3a3350", weight=2.6,
                            anchor="middle", hand=k))
        out.add(line(x + 4, by + 13, x + w - 4, by + 13, stroke=paper.shadow, stroke_width=1,
                     opacity=0.6))
    out.add(line(CLASP[0], CLASP[1], x + w / 2, y + 2, stroke="#8e6f78", stroke_width=3))
    return out


def scene(pic: Picture):
    return group(backdrop(pic), ribbon(pic),
                 bead_string(pic, *CLASP, PITCH, floor03.BEADS, angle=90, light=lit(300, 200),
                             weight=2))


def frame(pic: Picture):
    return closeup_frame(pic)
