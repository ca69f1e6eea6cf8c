"""The things a player carries off the first floor, each drawn to fill a square box like the
morgue floor's (kit.items.floor01): the icon small with the fine line, the item popup large
with its details. Light from the top left, as on every item. Elein's letter draws its two
states here; `STATES` names them.

    ITEMS["item016"](pic, x, y, size, weight, detail)
    STATES["item054"]["Open"](pic, x, y, size, weight, detail)
"""
from __future__ import annotations

import math

from ..palette import BRASS, CHROME, LIGHT_INK, tone
from ..style import TOP_LEFT, form, ink
from ..svg import Picture, circle, group, path, rect, rotate
from ..things.candles import candle_stub
from ..things.cleaning import bucket, wire_hanger
from ..things.extinguishers import extinguisher
from ..things.keys import key
from ..things.knobs import doorknob
from ..things.letters import envelope, letter_sheet
from ..things.rings import letter_ring
from ..things.rods import telescopic_rod
from ..things.room_keys import tagged_key
from ..views import floor02
from .floor01 import _diagonal
from .floor04 import _panel_key

THEATRE_RED = tone("#a3352e")


def item013(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The brass doorknob, its square spindle still through it."""
    return doorknob(pic, x + s * 0.26, y + s * 0.7, s * 0.8, angle=-38, light=TOP_LEFT,
                    weight=weight)


def item014(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The thick candle stub, something metal glinting low in its wax."""
    return candle_stub(pic, x + s * 0.17, y + s * 0.1, s * 0.66, s * 0.84, light=TOP_LEFT,
                       weight=weight)


def item015(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The staff locker key, a steel key on a tag with the locker's number 3."""
    return tagged_key(pic, x + s * 0.36, y + s * 0.3, s * 0.6, number="3", angle=40,
                      tag_at=(x + s * 0.04, y + s * 0.4), tag_angle=-12, metal=CHROME,
                      light=TOP_LEFT, weight=weight)


def item016(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The tin bucket, empty."""
    return bucket(pic, x + s * 0.1, y + s * 0.04, s * 0.8, s * 0.9, light=TOP_LEFT,
                  weight=weight)


def item017(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The tin bucket, full to the brim with water."""
    return bucket(pic, x + s * 0.1, y + s * 0.04, s * 0.8, s * 0.9, full=True, light=TOP_LEFT,
                  weight=weight)


def item020(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The red fire extinguisher, its pin in and its needle in the green."""
    return group(extinguisher(pic, x + s * 0.14, y + s * 0.02, s * 0.72, s * 0.96,
                              light=TOP_LEFT, weight=weight),
                 transform=rotate(6, x + s / 2, y + s / 2))


def item021(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The extinguisher spent: its pin pulled, its needle at nought, soot and powder on it."""
    return group(extinguisher(pic, x + s * 0.14, y + s * 0.02, s * 0.72, s * 0.96,
                              charged=False, light=TOP_LEFT, weight=weight),
                 transform=rotate(6, x + s / 2, y + s / 2))


def item024(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The telescopic rod, pushed together."""
    sx, sy, length = _diagonal(x, y, s, 0.84)
    return telescopic_rod(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


def item025(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The wire coat hanger."""
    return wire_hanger(pic, x + s * 0.5, y + s * 0.4, s * 0.92, angle=-10, light=TOP_LEFT,
                       weight=weight)


def item026(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The rod drawn out, the hanger's wire twisted round its tip and bent into a hook."""
    sx, sy, length = _diagonal(x, y, s, 0.86)
    return telescopic_rod(pic, sx, sy, length, angle=-45, drawn=True, hook=CHROME,
                          light=TOP_LEFT, weight=weight)


def item028(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The brass ring of a dial lock, stamped with letters."""
    return letter_ring(pic, x + s / 2, y + s * 0.5, s * 0.46, floor02.RING_LETTERS, light=TOP_LEFT,
                       weight=weight)


def item029(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The second-floor shutter key: "2F" on its red head."""
    return _panel_key(pic, x, y, s, weight, "2F")


def item031(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The operating room key on a red plastic fob with a white cross, a split ring through
    the fob's hole and the key's bow."""
    bow = (x + s * 0.5, y + s * 0.34)
    hole = (x + s * 0.27, y + s * 0.38)
    fw, fh = s * 0.3, s * 0.5
    fx, fy = hole[0] - fw / 2, hole[1] - fw * 0.26
    fob = group(form(pic, rect(fx, fy, fw, fh, r=fw * 0.3), THEATRE_RED, light=TOP_LEFT,
                     shadow=max(2, s * 0.03), highlight=1.5, line=weight),
                circle(hole[0], hole[1], fw * 0.11, fill="#14171c", **ink(weight * 0.6)),
                transform=rotate(-14, *hole))
    arm, bar = fw * 0.22, fw * 0.62
    cx, cy = fx + fw / 2, fy + fh * 0.6
    fob.add(path(f"M{cx - arm / 2} {cy - bar / 2} h{arm} v{(bar - arm) / 2} h{(bar - arm) / 2} "
                 f"v{arm} h{-(bar - arm) / 2} v{(bar - arm) / 2} h{-arm} v{-(bar - arm) / 2} "
                 f"h{-(bar - arm) / 2} v{-arm} h{(bar - arm) / 2} Z", fill=LIGHT_INK,
                 **ink(weight * 0.5)))
    # The ring through both holes: over the fob, under the key's bow, showing in its hole.
    rx, ry = (hole[0] + bow[0]) / 2, (hole[1] + bow[1]) / 2
    rr = math.dist(hole, bow) / 2
    ring = group(circle(rx, ry, rr, fill="none", **ink(weight + 2)),
                 circle(rx, ry, rr, fill="none", stroke=CHROME.light, stroke_width=weight))
    out = group(fob, ring, key(pic, *bow, s * 0.58, angle=44, kind="bit", metal=BRASS,
                               light=TOP_LEFT, line=weight))
    return out


def item054(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """Elein's letter folded into its envelope, a crayon heart on the flap."""
    w, h = s * 0.9, s * 0.6
    return group(envelope(pic, x + (s - w) / 2, y + (s - h) / 2, w, h, light=TOP_LEFT,
                          weight=weight), transform=rotate(-6, x + s / 2, y + s / 2))


def item054_open(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The letter opened out straight, so its words lie level over its plain upper half (the
    label `Words`), the crayon heart below them."""
    w, h = s * 0.8, s
    return letter_sheet(pic, x + (s - w) / 2, y, w, h, light=TOP_LEFT, weight=weight)


ITEMS = {"item013": item013, "item014": item014, "item015": item015, "item016": item016,
         "item017": item017, "item020": item020, "item021": item021, "item024": item024,
         "item025": item025, "item026": item026, "item028": item028, "item029": item029,
         "item031": item031, "item054": item054}

STATES = {"item054": {"Folded": item054, "Open": item054_open}}
