"""spare046, the door of room 304 (a close-up popup of bg_game04_02): the ward door in its dark
wooden frame on the corridor's panelled wall, a brass lock plate and keyhole under its lever,
the number on a plate beside it. Once the key turns the door's picture fades and the one
beneath stands open on the crammed store room. The corridor's hanging lamp lights it from the
right.

States: door "closed" / "open". The background: open.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import BRASS, CARDBOARD, ENAMEL, INK, tone
from ..room.doors import door
from ..room.locks import keyhole_plate
from ..room.walls import wall
from ..sizes import CLOSEUP
from ..style import form
from ..svg import El, Picture, group, rect, url
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(820, -120), colour=floor04.LAMP, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

DOOR = (160, 30, 360, 620)
PLATE = (548, 180, 100, 48)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def scene(pic: Picture, door_state: str = "open"):
    w, h = CLOSEUP
    out = group(wall(pic, 0, 0, w, h, paint=floor04.PAPER_WALL, lower=floor04.PANEL, dado=0.62,
                     peel=0.3, cracks=1, seed="door304"))
    x, y, dw, dh = DOOR
    out.add(LIGHT.shadow(pic, [(x, y + dh), (x + dw, y + dh), (x + dw, y), (x, y)], length=40,
                         opacity=0.35))
    out.add(door(pic, x, y, dw, dh, leaf=ENAMEL, frame=floor04.DESK_WOOD, state=door_state,
                 hinge="right", window=False, light=lit(x + dw / 2, y + dh / 2)))
    if door_state == "open":
        out.add(store_beyond(pic))
    else:
        out.add(keyhole_plate(pic, x + dw * 0.16, y + dh * 0.58, 56, light=lit(x, y + dh / 2),
                              weight=2))
    px, py, pw, ph = PLATE
    out.add(form(pic, rect(px, py, pw, ph, r=4), BRASS, light=lit(px, py), shadow=3, highlight=1.5))
    out.add(stroke_text("304", px + pw / 2, py + 9, 30, colour=INK, weight=5, anchor="middle"))
    return out


def store_beyond(pic: Picture):
    """Room 304 through the open door: cartons piled in the dark."""
    x, y, w, h = DOOR
    f = max(12, w * 0.07)
    ix, iy, iw, ih = x + f, y + f, w - 2 * f, h - f
    swing = iw * 0.28
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(ix, iy, iw - swing, ih), id=i))
    out = group(clip_path=url(clip))
    box = tone(CARDBOARD.shadow)
    for bx, by, bw, bh in ((ix + 10, iy + ih * 0.52, 110, 90), (ix + 60, iy + ih * 0.36, 100, 84),
                           (ix + 130, iy + ih * 0.58, 80, 70), (ix - 10, iy + ih * 0.7, 120, 110)):
        out.add(form(pic, rect(bx, by, bw, bh, r=2), box, light=lit(bx, by), shadow=4, highlight=1))
    out.add(rect(ix, iy, iw, ih, fill=linear(pic, ix, 0, ix + iw, 0, [(0, INK, 0.25), (1, INK, 0.6)])))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
