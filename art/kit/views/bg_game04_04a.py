"""bg_game04_04a, into the heap (a close-up view of room 304): standing among the cartons, a
carton on the floor on the left, the tool chest on the right with its sixteen buttons in the
lid, and against the wall above them the stack of cartons, a wide column and a narrow one (the
breaker box hides behind the narrow one, spare044). The bare bulb is behind the viewer.

States (the background: the carton's flaps open, the chest's lid up, both empty): carton
"shut" / "open", rag (in it); chest "shut" / "open", scraper (in it).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..palette import CHROME, INK, SLATE, mix, tone
from ..perspective import Perspective
from ..room.cartons import carton
from ..room.shell import room_shell
from ..room.solids import Eye, solid
from ..style import LINE_FINE, form
from ..svg import El, Picture, group, line, polygon
from ..things.implements import rag, scraper
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 2.5
HALF = 1.5
CEILING = 2.7
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - (CEILING - 1.3) * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
LIGHT = Light(source=(300, -160), colour=floor04.LAMP, reach=1100, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=0.75)

CARTON = (-0.66, -0.24, 0, 0.5, 1.35, 1.8)
RAG_AT = (168, 700, 120, 52)
CHEST = (-0.05, 0.55, 0, 0.4, 1.3, 1.65)
CHEST_RED = tone("#6e2f27")
SCRAPER = ((420, 760), 130, -8)
# The stack against the wall: the wide column, then the narrow one (0.34 m, one unit of the
# popup's push) in front of the breaker box.
STACK = [(0.02, 0.6, 0, 0.5), (0.04, 0.58, 0.5, 0.98), (0.0, 0.62, 0.98, 1.44), (0.06, 0.56, 1.44, 1.86),
         (0.1, 0.5, 1.86, 2.22), (0.64, 0.98, 0, 0.56), (0.64, 0.98, 0.56, 1.1), (0.65, 0.97, 1.1, 1.6),
         (0.66, 0.96, 1.6, 2.02)]
STACK_Z = (2.05, 2.45)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.STORE_WALL, lower=None,
                           floor=floor04.LINO, floor_second=floor04.LINO_SECOND, tiles_across=6,
                           tiles_deep=4, peel=0.6, side_shade=0.6, seed="heap304a"))
    # More cartons crowding in at the left wall.
    out.add(carton(pic, EYE, -1.5, -0.95, 0, 0.62, 1.9, 2.45, board=floor04.BOX, light=lit(150, 600),
                   seed="leftwall1"))
    out.add(carton(pic, EYE, -1.45, -1.0, 0.62, 1.08, 1.95, 2.4, board=floor04.BOX,
                   flaps="none", light=lit(150, 500), seed="leftwall2"))
    return out


def stack(pic: Picture):
    z0, z1 = STACK_Z
    out = group(LIGHT.contact(pic, *EYE.at(0.5, 0, z0), 200, 16, opacity=0.55))
    for k, (x0, x1, h0, h1) in enumerate(STACK):
        out.add(carton(pic, EYE, x0, x1, h0, h1, z0 + 0.02 * (k % 2), z1, board=floor04.BOX,
                       flaps="none", light=lit(500, 300), seed=f"stack{k}"))
    return out


def floor_carton(pic: Picture, state: str, with_rag: bool):
    x0, x1, h0, h1, z0, z1 = CARTON
    out = group(LIGHT.contact(pic, *EYE.at((x0 + x1) / 2, 0, z0), 130, 16, opacity=0.6))
    if state == "open":
        out.add(carton(pic, EYE, x0, x1, h0, h1, z0, z1, board=floor04.BOX, flaps="open",
                       light=lit(170, 700), seed="floorbox"))
        if with_rag:
            out.add(rag(pic, *RAG_AT, light=lit(*RAG_AT[:2]), weight=2))
        # The front flap lies over the rag's near edge.
        out.add(front_flap(pic))
    else:
        out.add(carton(pic, EYE, x0, x1, h0, h1, z0, z1, board=floor04.BOX, flaps="taped",
                       light=lit(170, 700), seed="floorbox"))
    return out


def front_flap(pic: Picture):
    x0, x1, h0, h1, z0, z1 = CARTON
    lift = (z1 - z0) * 0.45
    a = EYE.at
    flap = [a(x0, h1, z0), a(x1, h1, z0), a(x1, h1 + lift * 0.6, z0 - lift * 0.7),
            a(x0, h1 + lift * 0.6, z0 - lift * 0.7)]
    return form(pic, polygon(flap), floor04.BOX, light=lit(170, 740), shadow=3, highlight=1.5,
                line=LINE_FINE)


def chest(pic: Picture, state: str, with_scraper: bool):
    """The tool chest: a red steel chest, its lid set with sixteen buttons in four rows; open,
    the lid stands up behind it."""
    x0, x1, h0, h1, z0, z1 = CHEST
    a = EYE.at
    out = group(LIGHT.contact(pic, *a((x0 + x1) / 2, 0, z0), 170, 18, opacity=0.6))
    if state == "open":
        lid = [a(x0, h1 - 0.02, z1), a(x1, h1 - 0.02, z1), a(x1, h1 + 0.33, z1 + 0.06),
               a(x0, h1 + 0.33, z1 + 0.06)]
        out.add(form(pic, polygon(lid), CHEST_RED, light=lit(480, 620), shadow=4, highlight=1.5))
    out.add(solid(pic, EYE, x0, x1, h0, h1 - 0.02, z0, z1, CHEST_RED, light=lit(480, 850)))
    for lx in (x0 + 0.12, x1 - 0.16):
        out.add(form(pic, polygon([a(lx, h1 - 0.03, z0), a(lx + 0.04, h1 - 0.03, z0),
                                   a(lx + 0.04, h1 - 0.12, z0), a(lx, h1 - 0.12, z0)]), CHROME,
                     light=lit(480, 820), shadow=2, highlight=1, line=LINE_FINE))
    if state == "open":
        inside = [a(x0 + 0.02, h1 - 0.02, z1 - 0.02), a(x1 - 0.02, h1 - 0.02, z1 - 0.02),
                  a(x1 - 0.02, h1 - 0.02, z0 + 0.02), a(x0 + 0.02, h1 - 0.02, z0 + 0.02)]
        out.add(polygon(inside, fill=mix(SLATE.shadow, INK, 0.3), stroke=INK,
                        stroke_width=LINE_FINE))
        mid = (a((x0 + x1) / 2, h1 - 0.02, z1 - 0.02), a((x0 + x1) / 2, h1 - 0.02, z0 + 0.02))
        out.add(line(*mid[0], *mid[1], stroke=SLATE.light, stroke_width=2, opacity=0.35))
        if with_scraper:
            (sx, sy), length, angle = SCRAPER
            out.add(scraper(pic, sx, sy, length, angle=angle, light=lit(sx, sy), weight=2))
        return out
    top = [a(x0, h1, z1), a(x1, h1, z1), a(x1, h1, z0), a(x0, h1, z0)]
    out.add(form(pic, polygon(top), CHEST_RED, light=(0, -1), shadow=3, highlight=2))
    out.add(polygon([a(x0, h1, z0), a(x1, h1, z0), a(x1, h1 - 0.02, z0), a(x0, h1 - 0.02, z0)],
                    fill=CHEST_RED.shadow, stroke=INK, stroke_width=LINE_FINE))
    for row in range(4):
        for col in range(4):
            bx = x0 + 0.08 + col * (x1 - x0 - 0.16) / 3
            bz = z1 - 0.06 - row * (z1 - z0 - 0.12) / 3
            cx, cy = a(bx, h1, bz)
            s = EYE.scale(bz)
            rx, ry = 0.032 * s, 0.032 * s * 0.42
            out.add(El("ellipse", cx=cx, cy=cy + ry * 0.6, rx=rx, ry=ry, fill=INK))
            out.add(form(pic, El("ellipse", cx=cx, cy=cy, rx=rx * 0.9, ry=ry * 0.9),
                         tone("#c9c2ad"), light=(0, -1), shadow=1.5, highlight=1,
                         line=LINE_FINE * 0.7))
    return out


def chest_latch():
    """The chest's right latch, for its touch-point handle."""
    x0, x1, h0, h1, z0, z1 = CHEST
    a, b = EYE.at(x1 - 0.16, h1 - 0.03, z0), EYE.at(x1 - 0.12, h1 - 0.12, z0)
    return a[0], a[1], b[0] - a[0], b[1] - a[1]


def flap_edge():
    """The tape across the carton's top, for its touch-point handle."""
    x0, x1, h0, h1, z0, z1 = CARTON
    a, b = EYE.at(x0 + 0.1, h1, z0 + 0.1), EYE.at(x1 - 0.1, h1, z0 + 0.1)
    return a[0], a[1] - 6, b[0] - a[0], 12


def scene(pic: Picture, carton_state: str = "open", rag_there: bool = False,
          chest_state: str = "open", scraper_there: bool = False):
    return group(room(pic), stack(pic), floor_carton(pic, carton_state, rag_there),
                 chest(pic, chest_state, scraper_there))
