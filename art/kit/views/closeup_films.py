"""The six film viewers close up (close-up popups spare026 to spare031): each viewer's lit
screen with its X-ray filling the popup, its number on the plate under it. Over the film
glow what the lighting panel's lamps bring out of it: under the left light a cold blue sign
(an arrow, or a dot), under the right light an amber digit (DESIGN.md section 7).

    film_scene(pic, 1)          # film viewer 1's picture, its sign and digit not shown
    sign(pic, 1, SIGN_AT)       # the blue sign glowing on film 1
"""
from __future__ import annotations

from ..filters import blur, glow
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import INK, STEEL, tone
from ..room.film_viewers import XRAYS, film_viewer
from ..sizes import CLOSEUP
from ..style import LINE_FINE, form, ink
from ..svg import El, Picture, group, line, rect
from ..pictograms import pictogram
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, 300), colour=floor03.VIEWER_LIGHT, reach=800, strength=0.16)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)
VIEWER = (70, 40, 540, 560)
SIGN_AT = (190, 190, 300, 300)        # the Arrow and Digit nodes' rectangle


def film_scene(pic: Picture, number: int) -> El:
    """Film viewer `number` (1 to 6) close up: the tiles round it, the lightbox, its film."""
    w, h = CLOSEUP
    tiles = floor03.THEATRE_TILE
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, tiles.shadow),
                                                                (0.5, tiles.base),
                                                                (1, tiles.shadow)])))
    grout = group(stroke=INK, stroke_width=2.5, opacity=0.4)
    for k in range(0, w // 90 + 2):
        grout.add(line(k * 90 - 30, 0, k * 90 - 30, h))
    for k in range(0, h // 90 + 2):
        grout.add(line(0, k * 90 + 10, w, k * 90 + 10))
    out.add(grout)
    x, y, vw, vh = VIEWER
    out.add(rect(x + 12, y + 16, vw, vh, fill=INK, opacity=0.45, filter=blur(pic, 8)))
    out.add(film_viewer(pic, x, y, vw, vh, film=XRAYS[number - 1], lit=0.8,
                        light=LIGHT.toward(x, y), weight=3))
    px, py = w / 2, y + vh + 12
    out.add(form(pic, rect(px - 30, py, 60, 40, r=4), tone("#c9c2ad"), light=(0, -1),
                 shadow=3, highlight=1.5, line=LINE_FINE))
    out.add(stroke_text(str(number), px, py + 8, 24, colour="#2a3340", weight=4,
                        anchor="middle"))
    return out


def sign(pic: Picture, number: int, at: tuple[float, float, float, float]) -> El:
    """The left light's sign on film `number`, glowing blue in the rectangle `at` (picture
    coordinates: the picture is that rectangle)."""
    x, y, w, h = at
    kind = floor03.FILM_SIGNS[number - 1]
    size = min(w, h) * (0.6 if kind == "dot" else 0.78)
    return group(pictogram(kind, w / 2, h / 2, size, fill=floor03.UV_GLOW, outline=2),
                 filter=glow(pic, floor03.UV_GLOW, 12, 1.0))


def digit(pic: Picture, number: int, at: tuple[float, float, float, float]) -> El:
    """The right light's digit on film `number`, glowing amber in the rectangle `at`."""
    x, y, w, h = at
    gh = h * 0.7
    return group(stroke_text(floor03.FILM_DIGITS[number - 1], w / 2, (h - gh) / 2, gh,
                             colour=floor03.AMBER_GLOW, weight=gh / 8, anchor="middle"),
                 filter=glow(pic, floor03.AMBER_GLOW, 10, 0.9), opacity=0.92)


def frame(pic: Picture) -> El:
    return closeup_frame(pic)
