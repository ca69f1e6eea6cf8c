"""spare040, the door of room 301 (a close-up popup of bg_game04_01): the pale ward door in its
steel frame on the landing's green wall, and beside it on the wall the six-digit dial lock with
a note taped above its wheels, the room number on a plate over them. Once the lock gives, the
door's picture fades and the one beneath stands open on the dark ward, the moon in bars on the
bed. The landing's tube lights it from the left.

States: door "closed" / "open". The background: open.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import BRASS, CHROME, ENAMEL, INK, SHEET, tone
from ..room.doors import door
from ..room.locks import wheel_lock
from ..room.walls import wall
from ..sizes import CLOSEUP
from ..style import form
from ..svg import El, Picture, group, polygon, rect, url
from ..things.notes import note
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(-160, -120), colour=floor04.TUBE, reach=1000, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

DOOR = (60, 30, 360, 620)
LOCK = (466, 276, 148, 168)
NOTE = (476, 214, 128, 56)
PLATE = (484, 96, 112, 52)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def scene(pic: Picture, door_state: str = "open"):
    w, h = CLOSEUP
    out = group(wall(pic, 0, 0, w, h, paint=floor04.WALL, lower=floor04.DADO, dado=0.62, peel=0.4,
                     cracks=1, seed="door301"))
    x, y, dw, dh = DOOR
    out.add(LIGHT.shadow(pic, [(x, y + dh), (x + dw, y + dh), (x + dw, y), (x, y)], length=40,
                         opacity=0.35))
    out.add(door(pic, x, y, dw, dh, leaf=ENAMEL, frame=CHROME, state=door_state, hinge="left",
                 window=False, light=lit(x + dw / 2, y + dh / 2)))
    if door_state == "open":
        out.add(ward_beyond(pic))
    px, py, pw, ph = PLATE
    out.add(form(pic, rect(px, py, pw, ph, r=4), BRASS, light=lit(px, py), shadow=3, highlight=1.5))
    out.add(stroke_text("301", px + pw / 2, py + 10, 32, colour=INK, weight=5, anchor="middle"))
    nx, ny, nw, nh = NOTE
    out.add(note(pic, nx, ny, nw, nh, ruled=False, writing=3, angle=-2, seed="lock-note",
                 light=lit(nx, ny)))
    out.add(rect(nx + nw * 0.35, ny - 6, nw * 0.3, 12, fill=tone("#b9b39c").base, opacity=0.8))
    lx, ly, lw, lh = LOCK
    out.add(wheel_lock(pic, lx, ly, lw, lh, list("000000"), light=lit(lx, ly), weight=2))
    return out


def ward_beyond(pic: Picture):
    """Room 301 through the open door: the dark, the bed's foot in a bar of moonlight."""
    x, y, w, h = DOOR
    f = max(12, w * 0.07)
    ix, iy, iw, ih = x + f, y + f, w - 2 * f, h - f
    swing = iw * 0.28
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(ix + swing, iy, iw - swing, ih), id=i))
    out = group(clip_path=url(clip))
    out.add(rect(ix, iy + ih * 0.62, iw, ih * 0.38, fill=floor04.LINO.shadow, opacity=0.6))
    bed = tone("#8e9690")
    out.add(rect(ix + iw * 0.5, iy + ih * 0.55, iw * 0.5, ih * 0.08, fill=SHEET.shadow, opacity=0.7))
    out.add(rect(ix + iw * 0.5, iy + ih * 0.63, 6, ih * 0.15, fill=bed.shadow))
    out.add(polygon([(ix + iw * 0.55, iy), (ix + iw * 0.72, iy), (ix + iw * 0.95, iy + ih),
                     (ix + iw * 0.7, iy + ih)], fill=floor04.MOON, opacity=0.1))
    out.add(rect(ix, iy, iw, ih, fill=linear(pic, ix, 0, ix + iw, 0, [(0, INK, 0.5), (1, INK, 0.1)])))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
