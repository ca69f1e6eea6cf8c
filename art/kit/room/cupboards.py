"""A low two-door cupboard standing square to the view, and the keypad lock a door of it can
carry: the carcass with its top and the side the eye can see, each door shut or standing open
on the inside (whatever stands inside is drawn over it)."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, STEEL, Tone, mix
from ..perspective import Perspective
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, polygon, rect
from .insides import hollow, opening_clip

PLINTH = 0.045      # the kick board under the doors, as a share of the front's height


def cupboard_doors(x: float, y: float, w: float, h: float
                   ) -> tuple[tuple[float, ...], tuple[float, ...]]:
    """The two doors' rectangles in a cupboard(x, y, w, h)'s front."""
    door_h = h * (1 - PLINTH)
    return (x, y, w / 2, door_h), (x + w / 2, y, w / 2, door_h)


def cupboard(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
             depth: float = 1.3, left: str = "closed", right: str = "closed",
             tone: Tone = STEEL, keypad_on: str | None = None, shelf: float = 0.5,
             light=TOP_LEFT) -> El:
    """The cupboard whose front is (x, y, w, h) and whose back lies `depth` times as far off:
    its top and side faces, the plinth, and its two doors "closed" or "open" (the door swung
    out of the way and the inside showing, with its one shelf, `shelf` of the inside's
    height up). `keypad_on` ("left" or "right") puts a keypad lock on that door."""
    faces = persp.box_faces(x, y, w, h, depth)
    out = group()
    for side in ("left", "right"):
        if side in faces:
            out.add(polygon(faces[side], fill=tone.shadow, **ink()))
    if "top" in faces:
        out.add(polygon(faces["top"], fill=linear(pic, 0, faces["top"][0][1], 0,
                                                  faces["top"][2][1],
                                                  [(0, tone.shadow), (1, tone.light)]),
                        **ink()))
    out.add(rect(x, y + h * (1 - PLINTH), w, h * PLINTH, fill=mix(tone.shadow, INK, 0.5),
                 **ink()))
    doors = cupboard_doors(x, y, w, h)
    inner = 1 + (depth - 1) * 0.9
    if "open" in (left, right):
        # One inside behind both doors, its shelf across; a shut door is drawn over it.
        ox, oy, _, oh = doors[0]
        out.add(hollow(pic, persp, ox, oy, w, oh, inner, tone))
        out.add(group(_shelf(pic, persp, ox, oy, w, oh, inner, shelf, tone, light),
                      clip_path=opening_clip(pic, ox, oy, w, oh)))
    out.add(rect(x, y, w, h * (1 - PLINTH), fill="none", **ink()))
    for (dx, dy, dw, dh), state, side in zip(doors, (left, right), ("left", "right")):
        if state not in ("closed", "open"):
            raise ValueError(f"a cupboard door is 'closed' or 'open', not {state!r}")
        if state == "closed":
            out.add(_door(pic, dx, dy, dw, dh, tone, side, light))
            if keypad_on == side:
                kw = dw * 0.34
                out.add(keypad(pic, dx + dw - kw - dw * 0.1, dy + dh * 0.16, kw, kw * 1.45,
                               light=light))
    return out


def cupboard_handle(door: tuple[float, float, float, float], side: str
                    ) -> tuple[float, float, float, float]:
    """The pull's rectangle on one of cupboard_doors(...): at the edge where the doors meet."""
    x, y, w, h = door
    hx = x + w - w * 0.09 if side == "left" else x + w * 0.09
    return hx - w * 0.03, y + h * 0.42, w * 0.06, h * 0.2


def _door(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone, side: str,
          light) -> El:
    # The leaf's outline stays inside its rectangle: the door's picture is that rectangle.
    out = group(form(pic, rect(x + 1.5, y + 1.5, w - 3, h - 3, r=2), tone, light=light,
                     shadow=5, highlight=2))
    out.add(rect(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.8, r=2, fill="none",
                 stroke=tone.shadow, stroke_width=3, opacity=0.8))
    out.add(form(pic, rect(*cupboard_handle((x, y, w, h), side), r=3), CHROME, light=light,
                 shadow=2, highlight=1, line=LINE_FINE))
    return out


def _shelf(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
           depth: float, height: float, tone: Tone, light) -> El:
    """The board across the inside at `height` of it: its top going back, its edge."""
    sy = y + h * (1 - height)
    board = [(x, sy), (x + w, sy), persp.deeper((x + w, sy), depth),
             persp.deeper((x, sy), depth)]
    return group(polygon(board, fill=linear(pic, 0, board[2][1], 0, sy,
                                            [(0, mix(tone.shadow, INK, 0.6)),
                                             (1, tone.shadow)]), **ink(LINE_FINE)),
                 form(pic, rect(x, sy, w, 7), tone, light=light, shadow=2, highlight=1,
                      line=LINE_FINE))


def keypad(pic: Picture, x: float, y: float, w: float, h: float, face: Tone = CHROME,
           light=TOP_LEFT) -> El:
    """A keypad lock in the rectangle: a dark display strip over twelve keys, three across."""
    out = group(form(pic, rect(x, y, w, h, r=max(1.5, w * 0.08)), face, light=light,
                     shadow=max(1.5, w * 0.06), highlight=1, line=LINE_FINE))
    pad = w * 0.12
    out.add(rect(x + pad, y + pad, w - 2 * pad, h * 0.16, r=1, fill=INK))
    out.add(line(x + pad * 1.5, y + pad + h * 0.08, x + w * 0.45, y + pad + h * 0.08,
                 stroke="#4d1d1a", stroke_width=max(1, h * 0.04)))
    key = (w - 2 * pad) / 3
    top = y + pad * 1.6 + h * 0.16
    rows = (h - (top - y) - pad) / 4
    for row in range(4):
        for col in range(3):
            cx, cy = x + pad + key * (col + 0.5), top + rows * (row + 0.5)
            out.add(circle(cx, cy, min(key, rows) * 0.32, fill=face.shadow,
                           stroke=INK, stroke_width=max(0.6, w * 0.015)))
    return out
