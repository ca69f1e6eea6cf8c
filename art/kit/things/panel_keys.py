"""The shutter control panel's keys: a flat steel key with a red head stamped with its floor
mark (1F, 2F, 3F), the marks drawn as strokes."""
from __future__ import annotations

from ..glyphs import stroke_text
from ..palette import CHROME, SIGNAL, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, group, rect, rotate
from .keys import key


def panel_key(pic: Picture, x: float, y: float, length: float, mark: str, angle: float = 0,
              head: Tone = SIGNAL, light=TOP_LEFT, weight: float = LINE) -> El:
    """The key lying with its head's centre at (x, y) and its tip `length` px along `angle`:
    the steel blade, the red head over the bow, `mark` stamped on it in pale strokes."""
    s = length / 100
    out = group(key(pic, x, y, length, angle=angle, kind="flat", metal=CHROME, light=light,
                    line=weight))
    plate = group(form(pic, rect(x - 24 * s, y - 19 * s, 40 * s, 38 * s, r=8 * s), head,
                       light=light, shadow=max(1.5, 4 * s), highlight=max(1, 1.5 * s),
                       line=weight),
                  stroke_text(mark, x - 4 * s, y - 9 * s, 18 * s, colour="#f0e3d2",
                              weight=max(1.2, 3 * s), anchor="middle"),
                  transform=rotate(angle, x, y))
    out.add(plate)
    return out
