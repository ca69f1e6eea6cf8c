"""A tall staff locker standing square to the view: its steel carcass with the side the eye can
see, the door shut with vents, a number plate and a latch with a keyhole, or gone and the
locker's inside showing (whatever stands in it is drawn over it)."""
from __future__ import annotations

from ..glyphs import stroke_text
from ..paint import linear
from ..palette import BRASS, CHROME, INK, PAPER, Tone
from ..perspective import Perspective
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, polygon, rect
from .insides import hollow, inside_back, opening_clip

BORDER = 0.05       # the carcass's front edge round the door, as a share of the width


def locker_opening(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The door's rectangle in a locker(x, y, w, h)'s front (the opening once it is open)."""
    b = w * BORDER
    return x + b, y + b, w - 2 * b, h - 2 * b - w * 0.06


def locker_latch(persp: Perspective, x: float, y: float, w: float, h: float
                 ) -> tuple[float, float, float, float]:
    """The latch handle's rectangle on a locker(x, y, w, h)'s door: on the side toward the
    view's centre, away from the hinges."""
    dx, dy, dw, dh = locker_opening(x, y, w, h)
    lx = dx + dw * (0.12 if x > persp.vanish[0] else 0.8)
    return lx, dy + dh * 0.42, dw * 0.08, dh * 0.16


def locker(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
           depth: float = 1.2, state: str = "closed", number: str = "3", metal: Tone = CHROME,
           light=TOP_LEFT) -> El:
    """The locker whose front is (x, y, w, h) and whose back lies `depth` times as far off;
    its door hangs on the side away from the view's centre. "open": the door is swung out of
    sight and the inside shows its back, a hat shelf and a coat hook."""
    if state not in ("closed", "open"):
        raise ValueError(f"a locker is 'closed' or 'open', not {state!r}")
    faces = persp.box_faces(x, y, w, h, depth)
    out = group()
    for side in ("left", "right"):
        if side in faces:
            out.add(polygon(faces[side], fill=linear(pic, faces[side][0][0], 0,
                                                     faces[side][1][0], 0,
                                                     [(0, metal.shadow), (1, metal.base)]),
                            **ink()))
    out.add(form(pic, rect(x, y, w, h), metal, light=light, shadow=4, highlight=2))
    out.add(rect(x + 3, y + h - w * 0.06, w - 6, w * 0.05, fill=INK, opacity=0.7))
    dx, dy, dw, dh = locker_opening(x, y, w, h)
    if state == "open":
        out.add(_inside(pic, persp, dx, dy, dw, dh, depth, metal))
        return out
    out.add(form(pic, rect(dx, dy, dw, dh, r=2), metal, light=light, shadow=6, highlight=2))
    for top in (dy + dh * 0.05, dy + dh * 0.86):
        for k in range(5):
            vy = top + k * dh * 0.018
            out.add(rect(dx + dw * 0.22, vy, dw * 0.56, dh * 0.008, r=1, fill=INK,
                         opacity=0.75))
    # The number plate, the latch handle and its keyhole on the side the door opens.
    px, py, pw, ph = dx + dw * 0.32, dy + dh * 0.2, dw * 0.36, dh * 0.07
    out.add(form(pic, rect(px, py, pw, ph, r=2), BRASS, light=light, shadow=2, highlight=1,
                 line=LINE_FINE))
    out.add(stroke_text(number, px + pw / 2, py + ph * 0.18, ph * 0.64, colour=INK,
                        anchor="middle"))
    lx, ly, lw, lh = locker_latch(persp, x, y, w, h)
    out.add(form(pic, rect(lx, ly, lw, lh, r=3), CHROME, light=light, shadow=2, highlight=1,
                 line=LINE_FINE))
    kx, ky = lx + lw / 2, dy + dh * 0.62
    out.add(circle(kx, ky, dw * 0.035, fill=CHROME.base, **ink(LINE_FINE)))
    out.add(rect(kx - dw * 0.006, ky - dw * 0.02, dw * 0.012, dw * 0.04, fill=INK))
    # A name card that was never filled in, its corner curling.
    out.add(rect(px - pw * 0.1, py + ph * 1.7, pw * 1.2, ph * 1.1, fill=PAPER.shadow,
                 opacity=0.8, **ink(LINE_FINE * 0.6)))
    return out


def _inside(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
            depth: float, metal: Tone) -> El:
    """The locker's dark inside: its back, the inner walls the eye can see, a hat shelf near
    the top and a hook under it."""
    inner = 1 + (depth - 1) * 0.92
    back = inside_back(persp, x, y, w, h, inner)
    out = group(hollow(pic, persp, x, y, w, h, inner, metal))
    fittings = group(clip_path=opening_clip(pic, x, y, w, h))
    out.add(fittings)
    shelf_y = y + h * 0.16
    shelf = [(x, shelf_y), (x + w, shelf_y), persp.deeper((x + w, shelf_y), inner),
             persp.deeper((x, shelf_y), inner)]
    fittings.add(polygon(shelf, fill=metal.shadow, opacity=0.8, **ink(LINE_FINE)))
    fittings.add(form(pic, rect(x, shelf_y, w, 6), metal, shadow=2, highlight=1,
                      line=LINE_FINE))
    hx, hy = (back[0][0] + back[1][0]) / 2, shelf_y + h * 0.05
    out.add(line(hx, hy - h * 0.02, hx, hy + h * 0.03, stroke=CHROME.light, stroke_width=3,
                 stroke_linecap="round"))
    out.add(circle(hx, hy + h * 0.035, 3, fill="none", stroke=CHROME.light, stroke_width=2))
    out.add(rect(x, y, w, h, fill="none", **ink()))
    return out
