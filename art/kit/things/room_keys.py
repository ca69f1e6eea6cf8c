"""A room key on its manila tag, as the hospital kept them: a brass bit key, the tag tied to
its bow by a string, the room's number written on the tag by hand."""
from __future__ import annotations

import math

from ..glyphs import stroke_text
from ..palette import BRASS, Tone
from ..style import LINE, TOP_LEFT
from ..svg import El, Picture, group, rotate
from .keys import key
from .tags import tag

NUMBER_INK = "#2e3a4c"


def tagged_key(pic: Picture, x: float, y: float, length: float, number: str | None = None,
               angle: float = 40, tag_at: tuple[float, float] | None = None,
               tag_angle: float = -12, metal: Tone = BRASS, light=TOP_LEFT,
               weight: float = LINE) -> El:
    """The key with its bow at (x, y), `length` px long along `angle`, and its tag (0.56 of the
    key's length tall) whose top-left corner lies at `tag_at` (beside the bow unless given),
    turned by `tag_angle`, its string running to the bow; `number` written on it."""
    tw, th = length * 0.56 * 0.68, length * 0.56
    if tag_at is None:
        a = math.radians(angle + 180)
        tag_at = (x + math.cos(a) * length * 0.2 - tw / 2, y + length * 0.08)
    tx, ty = tag_at
    out = group(key(pic, x, y, length, angle=angle, kind="bit", metal=metal, light=light,
                    line=weight))
    out.add(tag(pic, tx, ty, tw, th, angle=tag_angle, string=(x, y), light=light,
                weight=weight))
    if number:
        out.add(group(stroke_text(number, tx + tw / 2, ty + th * 0.5, tw * 0.3,
                                  colour=NUMBER_INK, weight=max(1.4, tw * 0.05),
                                  anchor="middle", hand=7),
                      transform=rotate(tag_angle, tx + tw / 2, ty + tw * 0.21)))
    return out
