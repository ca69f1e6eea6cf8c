"""The family photo of the story, a faded print: a man, a girl and a woman standing under a tree
on a summer hill, the girl holding up the small heart she has made. Drawn into any box, wide or
nearly square: things stand at shares of its width and are sized by its height, so the desk
drawer's print and the glass case's puzzle show the same picture, and each of its five
vertical strips (`photo_strip`) shows something of its own, left to right: the tree's trunk,
the man, the girl, the woman, the bench under the far hospital."""
from __future__ import annotations

from ..paint import linear
from ..palette import INK, mix, tone
from ..style import LINE_FINE, form
from ..svg import El, Picture, circle, ellipse, group, path, rect, url

PRINT = tone("#dcd3b8")          # the print's white border, yellowed
SEPIA_LIGHT = "#c9b98f"
SEPIA = "#8f7b57"
SEPIA_DARK = "#4f4231"
SEPIA_DEEP = "#2f271d"
STRIPS = 5


def _figure(pic: Picture, cx: float, ground: float, height: float, coat: str, hair: str,
            skirt: bool, light) -> El:
    """A standing figure in soft shapes, `height` tall from the ground line: head, hair, body."""
    h = height
    out = group()
    body = (f"M{cx - h * 0.13} {ground} L{cx - h * 0.11} {ground - h * 0.55} Q{cx - h * 0.12} "
            f"{ground - h * 0.78} {cx} {ground - h * 0.8} Q{cx + h * 0.12} {ground - h * 0.78} "
            f"{cx + h * 0.11} {ground - h * 0.55} L{cx + h * 0.13} {ground} Z")
    if skirt:
        body = (f"M{cx - h * 0.2} {ground} Q{cx - h * 0.14} {ground - h * 0.5} {cx - h * 0.1} "
                f"{ground - h * 0.6} Q{cx - h * 0.11} {ground - h * 0.78} {cx} {ground - h * 0.8} "
                f"Q{cx + h * 0.11} {ground - h * 0.78} {cx + h * 0.1} {ground - h * 0.6} "
                f"Q{cx + h * 0.14} {ground - h * 0.5} {cx + h * 0.2} {ground} Z")
    out.add(form(pic, path(body), tone(coat), light=light, shadow=h * 0.04, highlight=h * 0.01,
                 line=LINE_FINE * 0.8))
    head_y = ground - h * 0.88
    out.add(form(pic, ellipse(cx, head_y, h * 0.075, h * 0.09), tone(SEPIA_LIGHT), light=light,
                 shadow=h * 0.02, highlight=h * 0.006, line=LINE_FINE * 0.8))
    out.add(path(f"M{cx - h * 0.08} {head_y} Q{cx - h * 0.08} {head_y - h * 0.11} {cx} "
                 f"{head_y - h * 0.1} Q{cx + h * 0.08} {head_y - h * 0.11} {cx + h * 0.08} {head_y - h * 0.01} "
                 f"Q{cx} {head_y - h * 0.06} {cx - h * 0.08} {head_y} Z", fill=hair))
    return out


def family_photo(pic: Picture, x: float, y: float, w: float, h: float, border: bool = True,
                 light=(-1.0, -1.0)) -> El:
    """The print in the box: its yellowed border (unless `border` is False) and the scene."""
    out = group()
    if border:
        out.add(form(pic, rect(x, y, w, h, r=3), PRINT, light=light, shadow=4, highlight=2,
                     line=LINE_FINE))
        m = min(w, h) * 0.06
        x, y, w, h = x + m, y + m, w - 2 * m, h - 2 * m
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    scene = group(clip_path=url(clip))
    scene.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, "#d6cba8"), (0.55, SEPIA_LIGHT),
                                                                 (1, SEPIA)])))
    horizon = y + h * 0.6
    # The far hospital on its hill at the right, small, in the haze.
    scene.add(path(f"M{x + w * 0.55} {horizon} Q{x + w * 0.8} {horizon - h * 0.1} {x + w} "
                   f"{horizon - h * 0.06} V{horizon} Z", fill=mix(SEPIA, SEPIA_LIGHT, 0.5)))
    scene.add(rect(x + w * 0.88 - h * 0.06, horizon - h * 0.15, h * 0.12, h * 0.07,
                   fill=mix(SEPIA, SEPIA_DARK, 0.3)))
    scene.add(rect(x + w * 0.88 - h * 0.02, horizon - h * 0.19, h * 0.04, h * 0.04,
                   fill=mix(SEPIA, SEPIA_DARK, 0.3)))
    scene.add(rect(x, horizon, w, h - (horizon - y), fill=linear(pic, 0, horizon, 0, y + h,
                                                                [(0, SEPIA), (1, SEPIA_DARK)])))
    # The tree: its trunk at the left, its crown over everyone.
    tx, u = x + w * 0.1, h * 0.05
    scene.add(path(f"M{tx - u} {y + h} Q{tx - u * 0.4} {y + h * 0.6} {tx - u * 0.2} "
                   f"{y + h * 0.3} L{tx + u * 0.8} {y + h * 0.3} Q{tx + u} {y + h * 0.62} "
                   f"{tx + u * 1.8} {y + h} Z", fill=SEPIA_DEEP))
    for cx, cy, rx, ry in ((0.2, 0.14, 0.3, 0.16), (0.48, 0.08, 0.32, 0.13), (0.72, 0.16, 0.22, 0.12),
                           (0.08, 0.26, 0.16, 0.12)):
        scene.add(ellipse(x + w * cx, y + h * cy, w * rx, h * ry, fill=SEPIA_DARK, opacity=0.92))
    scene.add(path(f"M{tx + w * 0.02} {y + h * 0.32} Q{x + w * 0.4} {y + h * 0.2} {x + w * 0.62} "
                   f"{y + h * 0.24}", fill="none", stroke=SEPIA_DEEP, stroke_width=w * 0.018))
    # A bench at the right under the branch's end.
    bx = x + w * 0.88
    scene.add(rect(bx - h * 0.12, horizon + h * 0.16, h * 0.24, h * 0.03, fill=SEPIA_DEEP))
    for lx in (bx - h * 0.1, bx + h * 0.09):
        scene.add(rect(lx, horizon + h * 0.19, h * 0.015, h * 0.07, fill=SEPIA_DEEP))
    ground = y + h * 0.94
    scene.add(_figure(pic, x + w * 0.3, ground, h * 0.7, "#3e3529", SEPIA_DEEP, False, light))
    scene.add(_figure(pic, x + w * 0.5, ground, h * 0.42, "#a89672", "#4a3d2c", True, light))
    scene.add(_figure(pic, x + w * 0.7, ground, h * 0.62, "#6d5d45", "#3a3024", True, light))
    # The girl holds up what she made: a small heart.
    hx, hy, hs = x + w * 0.5, ground - h * 0.3, h * 0.035
    scene.add(path(f"M{hx} {hy + hs} C{hx - hs * 1.4} {hy} {hx - hs * 0.8} {hy - hs} {hx} {hy - hs * 0.5} "
                   f"C{hx + hs * 0.8} {hy - hs} {hx + hs * 1.4} {hy} {hx} {hy + hs} Z", fill="#5e4a33",
                   stroke=SEPIA_DEEP, stroke_width=1))
    # The print has faded and foxed.
    scene.add(rect(x, y, w, h, fill=linear(pic, x, y, x + w, y + h, [(0, "#ffffff", 0.12),
                                                                     (1, INK, 0.18)])))
    for fx, fy, fr in ((0.2, 0.7, 0.04), (0.86, 0.3, 0.03), (0.6, 0.86, 0.025)):
        scene.add(circle(x + w * fx, y + h * fy, w * fr, fill="#b9a57a", opacity=0.35))
    out.add(scene)
    out.add(rect(x, y, w, h, fill="none", stroke=SEPIA_DARK, stroke_width=1.2))
    return out


def photo_strip(pic: Picture, index: int, x: float, y: float, w: float, h: float) -> El:
    """Strip `index` (0 the leftmost of STRIPS) of the photo's scene without its border, drawn
    into the box (x, y, w, h): the whole scene laid STRIPS times as wide and clipped to it."""
    if not 0 <= index < STRIPS:
        raise ValueError(f"the photo has strips 0 to {STRIPS - 1}, not {index}")
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    return group(family_photo(pic, x - index * w, y, w * STRIPS, h, border=False),
                 clip_path=url(clip))
