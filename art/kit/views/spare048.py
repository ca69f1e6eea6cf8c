"""spare048, the desk drawer (a close-up popup of bg_game04_05), seen from above: its walls of
dark wood, a fountain pen, clips and a ruler pushed to its sides, and lying in the middle the
family photo: a man, a girl and a woman under a tree. Turned over, the photo's back is plain
yellowed paper with a studio's stamp at its top; the writing on it is the label `Writing`
over its lower part. The desk lamp lights it from the upper left.

States: photo "front" / "back". The background: the front.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..palette import BRASS, CHROME, INK, mix, tone
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.photos import PRINT, family_photo
from ..things.notes import scrawl
from ..ui.frames import closeup_frame
from . import floor04

LIGHT = Light(source=(-120, -160), colour=floor04.LAMP, reach=1100, strength=0.22)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

PHOTO = (130, 196, 420, 256)
INSIDE = (70, 60, 540, 570)            # the drawer's bottom


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def drawer(pic: Picture):
    w, h = CLOSEUP
    wood = floor04.DESK_WOOD
    out = group(rect(0, 0, w, h, fill=wood.shadow))
    ix, iy, iw, ih = INSIDE
    for pts, shade in (([(0, 0), (w, 0), (ix + iw, iy), (ix, iy)], 0.55),
                       ([(0, 0), (ix, iy), (ix, iy + ih), (0, h)], 0.35),
                       ([(w, 0), (w, h), (ix + iw, iy + ih), (ix + iw, iy)], 0.6),
                       ([(0, h), (ix, iy + ih), (ix + iw, iy + ih), (w, h)], 0.2)):
        out.add(polygon(pts, fill=mix(wood.base, INK, shade), **ink(2)))
    out.add(rect(ix, iy, iw, ih, fill=mix(wood.base, INK, 0.25), **ink(2)))
    r = rng("drawer-grain")
    for _ in range(14):
        gy = iy + r.uniform(10, ih - 10)
        out.add(path(f"M{ix + 4} {gy} q{iw * 0.5} {r.uniform(-6, 6)} {iw - 8} {r.uniform(-3, 3)}",
                     fill="none", stroke=wood.shadow, stroke_width=1.5, opacity=0.6))
    # A fountain pen and a ruler along the sides, clips in the corner.
    out.add(group(form(pic, rect(0, -7, 170, 14, r=7), tone("#1f2226"), light=lit(90, 600),
                       shadow=3, highlight=1.5, line=LINE_FINE),
                  form(pic, rect(140, -6, 30, 12, r=5), BRASS, light=lit(90, 600), shadow=2,
                       highlight=1, line=LINE_FINE),
                  transform="translate(100 600) rotate(-6)"))
    out.add(group(form(pic, rect(0, 0, 26, 360), tone("#b7ac8e"), light=lit(580, 300), shadow=3,
                       highlight=1.5, line=LINE_FINE),
                  *[line(0, 10 + k * 14, 8 if k % 5 else 14, 10 + k * 14, stroke=INK, stroke_width=1.2)
                    for k in range(25)],
                  transform="translate(560 120) rotate(3)"))
    for k in range(4):
        cx, cy = 96 + k * 18, 92 + (k % 2) * 10
        out.add(path(f"M{cx} {cy} h18 a5 5 0 0 1 0 10 h-16 a4 4 0 0 1 0 -8 h14", fill="none",
                     stroke=CHROME.base, stroke_width=2.2, transform=f"rotate({k * 25} {cx} {cy})"))
    return out


def photo_back(pic: Picture):
    """The photo's back: plain yellowed paper, a studio's round stamp at the top."""
    x, y, w, h = PHOTO
    out = group(form(pic, rect(x, y, w, h, r=3), PRINT, light=lit(x, y), shadow=4, highlight=2,
                     line=LINE_FINE))
    out.add(circle(x + w * 0.88, y + h * 0.17, 28, fill="none", stroke="#8a6a6a", stroke_width=2.5,
                   opacity=0.55))
    out.add(circle(x + w * 0.88, y + h * 0.17, 19, fill="none", stroke="#8a6a6a", stroke_width=1.5,
                   opacity=0.45))
    out.add(scrawl(x + w * 0.88 - 16, y + h * 0.175, 32, seed="stamp", colour="#8a6a6a", size=5))
    for fx, fy, fr in ((0.2, 0.8, 14), (0.82, 0.5, 10)):
        out.add(circle(x + w * fx, y + h * fy, fr, fill="#b9a57a", opacity=0.25))
    return out


def scene(pic: Picture, photo: str = "front"):
    out = group(drawer(pic))
    x, y, w, h = PHOTO
    out.add(rect(x + 10, y + 14, w, h, fill=INK, opacity=0.4))
    if photo == "front":
        out.add(family_photo(pic, x, y, w, h, light=lit(x, y)))
    else:
        out.add(photo_back(pic))
    return out


def frame(pic: Picture):
    return closeup_frame(pic)
