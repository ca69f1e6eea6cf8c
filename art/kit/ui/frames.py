"""The popups' frames. The item popup's: a viewing box the item's picture lies in, ordinary or
glowing for a newly obtained item; it goes beneath the picture, its window the picture's
backdrop. The close-up popup's: a bezel drawn over the edges of the close-up's own picture."""
from __future__ import annotations

from ..filters import blur, glow, grain, recess
from ..paint import linear, radial
from ..palette import SODIUM_LIGHT, STEEL, Tone
from ..style import ink
from ..svg import El, Picture, group, rect, url
from .icons import sparkle_star
from .plates import corner_piece

WINDOW_MARGIN = 60    # the picture's 480 x 480 window starts this far in from the picture's edge


def item_frame(pic: Picture, metal: Tone = STEEL,
               backdrop: tuple[str, str] = ("#3c4a4e", "#1b2229"), new: bool = False) -> El:
    """The frame filling the picture, its window WINDOW_MARGIN in from each edge. `new` gives
    the warm frame of a newly obtained item: a sodium halo and sparkles at the corners."""
    w, h = pic.width, pic.height
    m = WINDOW_MARGIN
    edge = 22
    out = group()
    if new:
        out.add(rect(edge - 6, edge - 6, w - 2 * edge + 12, h - 2 * edge + 12, r=26, fill="none",
                     stroke=SODIUM_LIGHT, stroke_width=14, opacity=0.55, filter=blur(pic, 8)))
    out.add(group(rect(edge, edge, w - 2 * edge, h - 2 * edge, r=20, fill=linear(
        pic, 0, edge, 0, h - edge, [(0, metal.light), (0.35, metal.base), (1, metal.shadow)]),
        **ink(3)), filter=glow(pic, SODIUM_LIGHT, 9, 1.0) if new else None))
    # A bevel: a lit outer lip, a dark step down to the window.
    out.add(rect(edge + 5, edge + 5, w - 2 * edge - 10, h - 2 * edge - 10, r=16, fill="none",
                 stroke="#ffffff", stroke_width=1.5, opacity=0.25))
    out.add(rect(m - 10, m - 10, w - 2 * m + 20, h - 2 * m + 20, r=10, fill=metal.shadow,
                 **ink(2)))
    window = (m, m, w - 2 * m, h - 2 * m)
    out.add(rect(*window, r=4, fill=radial(pic, w * 0.42, h * 0.38, w * 0.55,
                                           [(0, backdrop[0]), (1, backdrop[1])]),
                 filter=recess(pic, 8, 6, 0.8)))
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(*window), id=i))
    out.add(group(grain(pic, 0.05, 0.9, seed=11), clip_path=url(clip)))
    out.add(rect(*window, r=4, fill="none", **ink(3)))
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        out.add(corner_piece(pic, edge if sx > 0 else w - edge, edge if sy > 0 else h - edge, sx, sy))
    if new:
        for fx, fy, size in ((0.06, 0.06, 40), (0.95, 0.07, 30), (0.05, 0.93, 28),
                             (0.94, 0.94, 42)):
            out.add(sparkle_star(pic, w * fx, h * fy, size))
    return out


CLOSEUP_BEZEL = 16    # the close-up frame's width: the picture's scene lies inside it


def closeup_frame(pic: Picture, metal: Tone = STEEL) -> El:
    """The bezel round a close-up popup's picture, drawn over its scene's edges: a steel rim
    like the item popup's frame, a dark lip into the picture, a brass piece on each corner
    (the one under the close button is decoration only: nothing to tap lies there)."""
    w, h = pic.width, pic.height
    b = CLOSEUP_BEZEL
    ring = (f"M0 0 H{w} V{h} H0 Z M{b} {b} V{h - b} H{w - b} V{b} Z")
    out = group(El("path", d=ring, fill_rule="evenodd", fill=linear(
        pic, 0, 0, 0, h, [(0, metal.light), (0.4, metal.base), (1, metal.shadow)])))
    out.add(rect(b, b, w - 2 * b, h - 2 * b, fill="none", **ink(3)))
    out.add(rect(b + 3, b + 3, w - 2 * b - 6, h - 2 * b - 6, fill="none", stroke="#000000",
                 stroke_width=4, opacity=0.35))
    out.add(rect(1.5, 1.5, w - 3, h - 3, r=4, fill="none", **ink(3)))
    out.add(rect(4, 4, w - 8, h - 8, r=3, fill="none", stroke="#ffffff", stroke_width=1.2,
                 opacity=0.25))
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        out.add(corner_piece(pic, 0 if sx > 0 else w, 0 if sy > 0 else h, sx, sy, arm=64,
                             width=26))
    return out
