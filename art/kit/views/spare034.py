"""spare034, the blood pressure monitor close up (a close-up popup of the theatre): its box on
the stand, the display's three rows marked by pictograms (a triangle up for the upper
pressure, down for the lower, a heart for the pulse), the cuff on its hose below, and a
paper tag tied to its handle, numbered 301 (its words are the popup's description).

States: cuff "empty" (hanging limp, the display dark) or "arm" (wrapped round the mannequin's
arm, the display reading 62, 08, 42). The background: the arm in the cuff.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, PAPER, tone
from ..room.theatre import bp_monitor, bp_socket, cuff_hose
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, rect
from ..things.medical import mannequin_arm
from ..things.tags import tag
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(300, -140), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

BOX = (170, 104, 340, 250)
CUFF = tone("#3c4a5a")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def backdrop(pic: Picture):
    w, h = CLOSEUP
    tiles = floor03.THEATRE_TILE
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, tiles.base),
                                                                (1, tiles.shadow)])))
    grout = group(stroke=INK, stroke_width=2.5, opacity=0.35)
    for k in range(9):
        grout.add(line(k * 90 - 20, 0, k * 90 - 20, h))
        grout.add(line(0, k * 90 + 30, w, k * 90 + 30))
    out.add(grout)
    # The stand's pole behind the box, its basket's rim.
    out.add(rect(330, 354, 20, h, fill=INK))
    out.add(rect(334, 354, 12, h, fill=CHROME.base))
    return out


def tag_301(pic: Picture):
    """The tag tied to the box's handle, its number the room's (the rest is the description)."""
    out = group(path("M510 150 q30 6 58 40", fill="none", stroke="#d6d0bd", stroke_width=3))
    out.add(tag(pic, 548, 180, 84, 128, angle=-6, light=lit(560, 200)))
    out.add(stroke_text("301", 592, 246, 26, colour="#2a3340", weight=4, anchor="middle",
                        hand=3))
    return out


def monitor(pic: Picture, reading: bool):
    x, y, w, h = BOX
    out = group(rect(x + 12, y + 14, w, h, r=16, fill=INK, opacity=0.45))
    out.add(form(pic, rect(x + w * 0.3, y - 20, w * 0.4, 28, r=12), CHROME, light=lit(x, y),
                 shadow=4, highlight=2))
    out.add(bp_monitor(pic, x, y, w, h, reading=floor03.READING if reading else None,
                       light=lit(x, y)))
    return out


def cuff(pic: Picture, state: str):
    sx, sy = bp_socket(*BOX)
    out = group()
    if state == "arm":
        out.add(mannequin_arm(pic, 126, 470, 444, angle=-4, light=lit(300, 460)))
        out.add(cuff_hose(sx, sy, 330, 410, sag=30, weight=2))
        band = path("M250 400 Q330 388 410 396 L416 520 Q330 530 244 522 Z")
        out.add(form(pic, band, CUFF, light=lit(330, 400), shadow=10, highlight=3))
        for k in range(1, 4):
            out.add(line(250 + k * 40, 404, 250 + k * 40, 518, stroke=CUFF.shadow,
                         stroke_width=2, stroke_dasharray="6 5"))
        out.add(rect(310, 420, 44, 24, r=3, fill="#c9c2ad", **ink(LINE_FINE)))
        return out
    # Hanging limp from its hose, empty, its velcro strap dangling.
    out.add(cuff_hose(sx, sy, 440, 380, sag=40, weight=2))
    band = path("M380 378 Q440 366 500 380 L492 560 Q470 596 440 590 Q410 600 388 566 Z")
    out.add(form(pic, band, CUFF, light=lit(440, 380), shadow=10, highlight=3))
    out.add(path("M392 556 q-36 22 -30 40 l18 -4 q-4 -16 24 -30 Z", fill=tone("#59677a").base,
                 **ink(LINE)))
    out.add(rect(416, 402, 44, 24, r=3, fill="#c9c2ad", **ink(LINE_FINE)))
    return out


def scene(pic: Picture, state: str = "arm"):
    return group(backdrop(pic), tag_301(pic), cuff(pic, state), monitor(pic, state == "arm"))


def frame(pic: Picture):
    return closeup_frame(pic)
