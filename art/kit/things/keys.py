"""Keys: an old bit key or a modern flat key, brass unless told otherwise."""
from __future__ import annotations

import math

from ..palette import BRASS, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, group, path, rotate


def _shaft(kind: str, x: float, y: float, s: float) -> PathData:
    if kind == "bit":
        points = [(12, -4.5), (100, -4.5), (100, 20), (92, 20), (92, 12), (86, 12), (86, 20),
                  (76, 20), (76, 4.5), (12, 4.5)]
    elif kind == "flat":
        points = [(12, -9), (90, -9), (100, -2), (100, 3), (94, 3), (90, 9), (84, 3), (78, 9),
                  (72, 3), (66, 9), (60, 3), (40, 9), (12, 9)]
    else:
        raise ValueError(f"key kind is 'bit' or 'flat', not {kind!r}")
    return PathData().poly([(x + px * s, y + py * s) for px, py in points])


def _ring(x: float, y: float, outer: float, inner: float) -> PathData:
    d = PathData()
    for r, sweep in ((outer, 0), (inner, 1)):
        d.M(x + r, y).A(r, r, 0, 1, sweep, x - r, y).A(r, r, 0, 1, sweep, x + r, y).Z()
    return d


def key(pic: Picture, x: float, y: float, length: float, angle: float = 0,
        metal: Tone = BRASS, kind: str = "bit", light=TOP_LEFT, line: float = LINE) -> El:
    """A key lying with its bow's centre at (x, y) and its tip `length` px along `angle`
    (degrees, 0 points right). `kind` "bit" (an old door key) or "flat" (a modern one)."""
    s = length / 100
    # The key is drawn level and then turned: turn the light back so it still falls from
    # where the picture says.
    a = math.radians(-angle)
    lit_from = (light[0] * math.cos(a) - light[1] * math.sin(a),
                light[0] * math.sin(a) + light[1] * math.cos(a))
    bow = path(_ring(x, y, 17 * s, 7 * s), fill_rule="evenodd", clip_rule="evenodd")
    return group(form(pic, path(_shaft(kind, x, y, s)), metal, light=lit_from,
                      shadow=3.5 * s + 1, highlight=1.5, line=line),
                 form(pic, bow, metal, light=lit_from, shadow=4 * s + 1, highlight=2, line=line),
                 transform=rotate(angle, x, y))
