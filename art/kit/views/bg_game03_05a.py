"""bg_game03_05a, the wall of film viewers close up (a close-up view of the theatre): six
lightboxes in two rows of three on the glazed tiles, each with its X-ray and a plate with its
number under it, 1 to 6 left to right and top to bottom; the lighting panel below them, its
left and right halves each with a rocker switch. The viewers' own glow lights the wall.

The six viewers share one picture, object108, laid over each: only the glass's sheen, so each
keeps the film the background gives it.
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, STEEL, tone
from ..room.film_viewers import XRAYS, film_viewer, viewer_screen
from ..sizes import VIEW
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, polygon, rect
from . import floor03

LIGHT = Light(source=(375, 380), colour=floor03.VIEWER_LIGHT, reach=900, strength=0.16)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

VIEWERS = [(45 + 230 * (k % 3), 140 + 260 * (k // 3), 200, 220) for k in range(6)]
PANEL = (135, 720, 480, 160)
TILE = 54


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def wall(pic: Picture):
    w, h = VIEW
    tiles = floor03.THEATRE_TILE
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, tiles.shadow),
                                                                (0.5, tiles.base),
                                                                (1, tiles.shadow)])))
    grout = group(stroke=INK, stroke_width=2, opacity=0.4)
    for k in range(w // TILE + 2):
        grout.add(line(k * TILE - 12, 0, k * TILE - 12, h))
    for k in range(h // TILE + 2):
        grout.add(line(0, k * TILE + 20, w, k * TILE + 20))
    out.add(grout)
    for k in range(w // TILE + 2):
        out.add(line(k * TILE - 10, 0, k * TILE - 10, h, stroke=tiles.light, stroke_width=1.2,
                     opacity=0.3))
    # The steel frame the viewers hang in, and the conduit down to the panel.
    out.add(form(pic, rect(25, 115, 700, 560, r=6), floor03.STEEL_DARK, light=(0, -1),
                 shadow=6, highlight=2))
    out.add(rect(36, 126, 678, 538, r=4, fill=floor03.STEEL_DARK.shadow, **ink(LINE_FINE)))
    out.add(rect(360, 675, 30, 48, fill=STEEL.shadow, **ink(LINE_FINE)))
    return out


def viewers(pic: Picture):
    out = group()
    for k, (x, y, w, h) in enumerate(VIEWERS):
        out.add(rect(x + 8, y + 10, w, h, fill=INK, opacity=0.45, filter=blur(pic, 6)))
        out.add(film_viewer(pic, x, y, w, h, film=XRAYS[k], lit=0.75, light=lit(x, y)))
        px, py = x + w / 2, y + h + 6
        out.add(form(pic, rect(px - 18, py, 36, 26, r=3), tone("#c9c2ad"), light=lit(px, py),
                     shadow=2, highlight=1, line=LINE_FINE))
        out.add(stroke_text(str(k + 1), px, py + 5, 16, colour="#2a3340", weight=2.8,
                            anchor="middle"))
    return out


def switch_face(x: float, y: float, w: float, h: float):
    """One half's rocker switch in its bezel: the ring (off) above, the bar (on) below."""
    cx = x + w / 2
    out = group(rect(cx - 34, y + 22, 68, h - 44, r=8, fill="#22272b", **ink(LINE)))
    out.add(rect(cx - 26, y + 30, 52, (h - 60) / 2, r=5, fill="#d4d2c6", **ink(LINE_FINE)))
    out.add(rect(cx - 26, y + 30 + (h - 60) / 2, 52, (h - 60) / 2, r=5, fill="#8e9089",
                 **ink(LINE_FINE)))
    out.add(circle(cx, y + 30 + (h - 60) / 4, 9, fill="none", stroke="#2b3036", stroke_width=3))
    out.add(line(cx, y + 30 + (h - 60) * 0.62, cx, y + 30 + (h - 60) * 0.88, stroke="#2b3036",
                 stroke_width=3.5, stroke_linecap="round"))
    return out


def panel(pic: Picture):
    x, y, w, h = PANEL
    out = group(rect(x + 8, y + 10, w, h, fill=INK, opacity=0.4, filter=blur(pic, 6)))
    for k in range(2):
        hx = x + k * w / 2
        out.add(form(pic, rect(hx + 3, y, w / 2 - 6, h, r=6), tone("#b9c2bf"),
                     light=lit(hx, y), shadow=5, highlight=2))
        out.add(switch_face(hx, y, w / 2, h))
        # The half's lamp: which films it lights is told by the films, not by words.
        out.add(circle(hx + (w / 2) * (0.2 if k == 0 else 0.8), y + h * 0.5, 9,
                       fill=floor03.UV_GLOW if k == 0 else floor03.AMBER_GLOW, opacity=0.35,
                       **ink(LINE_FINE)))
    return out


def sheen(pic: Picture, x: float, y: float, w: float, h: float):
    """The glass over a viewer's screen: two faint streaks and a glint at its corner, all the
    viewers' picture shows (each keeps its own film beneath)."""
    sx, sy, sw, sh = viewer_screen(x, y, w, h)
    return group(polygon([(sx + sw * 0.1, sy + sh), (sx + sw * 0.45, sy), (sx + sw * 0.58, sy),
                          (sx + sw * 0.23, sy + sh)], fill="#ffffff", opacity=0.07),
                 polygon([(sx + sw * 0.66, sy + sh), (sx + sw * 0.86, sy), (sx + sw * 0.9, sy),
                          (sx + sw * 0.7, sy + sh)], fill="#ffffff", opacity=0.05),
                 rect(sx + 4, sy + 4, sw - 8, 3, fill="#ffffff", opacity=0.18,
                      filter=blur(pic, 1.5)))


def scene(pic: Picture):
    return group(wall(pic), viewers(pic), panel(pic))
