"""A room key on its fob: a flat key and, on a ring through its bow, a tag with the room's
number drawn on it (numerals, as on the doors' plates)."""
from __future__ import annotations

import math

from ..glyphs import stroke_text
from ..palette import BRASS, INK, Tone, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, rect, rotate
from .keys import key

FOB = tone("#c9c2ad")


def key_fob(pic: Picture, x: float, y: float, length: float, number: str | None = None,
            angle: float = 0, tag_angle: float | None = None, fob: Tone = FOB,
            metal: Tone = BRASS, mark: str = "#2a3340", light=TOP_LEFT,
            weight: float = LINE) -> El:
    """The key with its bow at (x, y), `length` px long along `angle`, and its tag on the
    bow's ring, lying along `tag_angle` (the other way unless given): a rounded plate, the
    room's `number` on it (None: blank), read level whatever its angle."""
    a = math.radians(angle + 180)
    ring = (x + math.cos(a) * length * 0.16, y + math.sin(a) * length * 0.16)
    t = math.radians(angle + 180 if tag_angle is None else tag_angle)
    tw, th = length * 0.5, length * 0.3
    reach = tw * 0.5 + length * 0.06
    tcx, tcy = ring[0] + math.cos(t) * reach, ring[1] + math.sin(t) * reach
    turn = math.degrees(t) - 180
    out = group(key(pic, x, y, length, angle=angle, metal=metal, kind="flat", light=light,
                    line=weight))
    out.add(circle(*ring, length * 0.07, fill="none", **ink(weight + 2)))
    out.add(circle(*ring, length * 0.07, fill="none", stroke="#b7bcc0", stroke_width=weight))
    tag = group(form(pic, rect(tcx - tw / 2, tcy - th / 2, tw, th, r=th * 0.35), fob,
                     light=light, shadow=max(2, th * 0.08), highlight=1, line=weight),
                circle(tcx + tw * 0.4, tcy, th * 0.1, fill=INK),
                transform=rotate(turn, tcx, tcy))
    out.add(tag)
    if number:
        gh = th * (0.3 if abs(math.sin(t)) > 0.7 else 0.46)    # an upright tag is narrow
        out.add(stroke_text(number, tcx, tcy - gh / 2, gh, colour=mark,
                            weight=max(1.2, gh / 7), anchor="middle"))
    return out
