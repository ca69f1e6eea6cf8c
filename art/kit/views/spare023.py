"""spare023, the music box close up (a close-up popup of room 202), turned a little so its
right side shows: the lacquered case on the shelf, the dancer on its lid, the coin slot's
brass plate in its side and the little drawer in its front. A coin in the slot lets the
drawer spring open, the wooden heart lying in it.

States: drawer "closed" / "open", heart (in the open drawer). The background: shut.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import BRASS, INK
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, path, polygon, rect
from ..things.hearts import heart_model
from ..things.music_box import LACQUER
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(560, 60), colour=floor03.NIGHT_LIGHT, reach=900, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

FRONT = (120, 262, 350, 338)
SIDE = 130                       # the side face's depth, rising LIFT as it goes back
LIFT = 60
SLOT = (500, 330, 66, 66)
DRAWER = (200, 480, 220, 84)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def backdrop(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor03.NURSERY_WALL.shadow))
    for k in range(12):
        out.add(rect(14 + k * 58, 0, 16, h, fill=floor03.NURSERY_STRIPE.shadow, opacity=0.45))
    out.add(form(pic, rect(-10, 600, w + 20, 40), floor03.TOY_WOOD, light=lit(340, 600),
                 shadow=8, highlight=3))
    out.add(rect(0, 640, w, 40, fill=INK, opacity=0.5))
    out.add(ellipse(330, 604, 300, 16, fill=INK, opacity=0.45))
    return out


def case(pic: Picture):
    x, y, w, h = FRONT
    case_tone = LACQUER
    side = [(x + w, y), (x + w + SIDE, y - LIFT), (x + w + SIDE, y + h - LIFT), (x + w, y + h)]
    out = group(form(pic, polygon(side), case_tone, light=lit(x + w, y), shadow=10, highlight=2))
    top = [(x, y), (x + SIDE, y - LIFT), (x + w + SIDE, y - LIFT), (x + w, y)]
    out.add(polygon(top, fill=case_tone.light, **ink()))
    out.add(form(pic, rect(x, y, w, h, r=4), case_tone, light=lit(x, y), shadow=10,
                 highlight=3))
    for by in (y + 12, y + h - 26):
        out.add(rect(x, by, w, 14, fill=BRASS.base, **ink(LINE_FINE)))
        out.add(polygon([(x + w, by), (x + w + SIDE, by - LIFT), (x + w + SIDE, by + 14 - LIFT),
                         (x + w, by + 14)], fill=BRASS.shadow, **ink(LINE_FINE)))
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h), (x + w + SIDE, y - LIFT),
                   (x + w + SIDE, y + h - LIFT)):
        out.add(circle(cx, cy, 10, fill=BRASS.light, **ink(LINE_FINE)))
    # Painted garlands on the front, above the drawer.
    for k in range(5):
        gx = x + 40 + k * 68
        out.add(path(f"M{gx} {y + 80} q34 40 68 0", fill="none", stroke=BRASS.light,
                     stroke_width=3, opacity=0.6))
        out.add(circle(gx, y + 80, 6, fill="#d98a8e", opacity=0.8))
    return out


def slot(pic: Picture):
    sx, sy, sw, sh = SLOT
    plate = [(sx, sy + 10), (sx + sw, sy - 20), (sx + sw, sy + sh - 20), (sx, sy + sh + 10)]
    out = group(form(pic, polygon(plate), BRASS, light=lit(sx, sy), shadow=4, highlight=2,
                     line=LINE))
    cx, cy = sx + sw / 2, sy + sh / 2 - 5
    out.add(polygon([(cx - 6, cy - 22), (cx + 6, cy - 26), (cx + 6, cy + 20), (cx - 6, cy + 24)],
                    fill=INK))
    for px, py in ((sx + 8, sy + 14), (sx + sw - 8, sy - 12), (sx + 8, sy + sh + 4),
                   (sx + sw - 8, sy + sh - 24)):
        out.add(circle(px, py, 3.5, fill=BRASS.light, **ink(1)))
    return out


def drawer(pic: Picture, state: str, heart: bool):
    x, y, w, h = DRAWER
    if state == "closed":
        out = group(rect(x - 4, y - 4, w + 8, h + 8, r=4, fill=INK, opacity=0.6))
        out.add(form(pic, rect(x, y, w, h, r=4), LACQUER, light=lit(x, y), shadow=5,
                     highlight=2, line=LINE))
        out.add(form(pic, circle(x + w / 2, y + h / 2, 12), BRASS, light=lit(x, y), shadow=3,
                     highlight=1, line=LINE_FINE))
        return out
    # Sprung open: the drawer's box out of the case, its inside lined in faded velvet.
    out = group(rect(x - 4, y - 4, w + 8, h + 8, r=4, fill=INK))
    inside = [(x - 6, y + 2), (x + w + 6, y + 2), (x + w + 14, y + 56), (x - 14, y + 56)]
    out.add(polygon(inside, fill="#5a2a36", **ink(LINE)))
    out.add(polygon([(x - 6, y + 2), (x + w + 6, y + 2), (x + w + 8, y + 14), (x - 8, y + 14)],
                    fill=INK, opacity=0.5))
    if heart:
        out.add(heart_model(pic, x + w / 2 - 34, y - 6, 68, 72, kind="wooden", light=lit(x, y),
                                weight=2))
    out.add(form(pic, rect(x - 16, y + 52, w + 32, h - 6, r=4), LACQUER, light=lit(x, y),
                 shadow=5, highlight=2, line=LINE))
    out.add(form(pic, circle(x + w / 2, y + 52 + (h - 6) / 2, 12), BRASS, light=lit(x, y),
                 shadow=3, highlight=1, line=LINE_FINE))
    return out


def dancer(pic: Picture):
    """The little dancer on her turntable on the lid, arms raised."""
    x, y, w, _ = FRONT
    cx, base = x + w / 2 + SIDE / 2, y - LIFT / 2
    out = group(ellipse(cx, base, 60, 14, fill=BRASS.base, **ink(LINE)))
    figure = "#d8cfc4"
    out.add(path(f"M{cx - 40} {base - 52} Q{cx} {base - 88} {cx + 40} {base - 52} Q{cx} "
                 f"{base - 36} {cx - 40} {base - 52} Z", fill=figure, **ink(LINE)))
    out.add(line(cx, base - 10, cx, base - 58, stroke=INK, stroke_width=5))
    out.add(line(cx, base - 10, cx, base - 58, stroke=figure, stroke_width=3))
    out.add(path(f"M{cx - 9} {base - 58} h18 l4 -30 h-26 Z", fill=figure, **ink(LINE)))
    for side in (-1, 1):
        out.add(path(f"M{cx + side * 6} {base - 84} q{side * 16} -20 {side * 12} -44",
                     fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"))
    out.add(circle(cx, base - 100, 13, fill=figure, **ink(LINE)))
    return out


def scene(pic: Picture, drawer_state: str = "closed", heart: bool = False):
    return group(backdrop(pic), case(pic), slot(pic), drawer(pic, drawer_state, heart),
                 dancer(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
