"""bg_game02_02, the reception lobby: the main entrance in the middle of the back wall, its
glass doors chained round their push bars, the night outside; the reception counter on the
left with the visitors' book open on its rest, the booth's dark window behind; the waiting
bench on the right and, on a side table beyond it, the small lost-property box with its tag.
The moonlight through the entrance's glass lights it, falling across the floor.

Laid out in metres (floor02.EYE): the back wall is 4.59 m off, the lobby 5.2 m wide.

States (the background: the entrance open, the box's lid up and empty): entrance "chained" /
"open"; box "closed" / "open".
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import BRASS, CHROME, INK, PAPER, WOOD, mix
from ..room.entrances import glass_entrance, night_outside
from ..room.shell import room_shell
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.notes import scrawl
from ..things.tags import tag
from . import floor02

E = floor02.EYE
P = E.persp
HALF = 2.6
CEILING = 3.6
BACK_Z = E.z_at_floor(570)
BACK = (*E.point(-HALF, CEILING, BACK_Z)[:2], *E.point(HALF, 0, BACK_Z))
LIGHT = Light(source=(375, 360), colour=floor02.MOON, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor02.GRAIN, vignette=floor02.VIGNETTE)

ENTRANCE = (262, 162, 226, 408)           # inside the Entrance node's rectangle
DOOR_H = 2.3                              # metres: the doors under the transom
COUNTER = E.front(-1.6, 0, 2.05, 1.14, 0.96)
COUNTER_DEPTH = 2.6 / 2.05
BOOTH = E.front(-2.0, 0.96, 2.75, 1.1, 1.34)
BOOK = (60, 452, 150, 58)                 # the visitors' book on its rest
BENCH = E.front(0.32, 0, 1.857, 0.8, 0.68)
TABLE = E.front(0.6, 0, 2.2, 0.42, 0.86)
BOX = E.front(0.62, 0.86, 2.2, 0.38, 0.3)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def outside(pic: Picture, x: float, y: float, w: float, h: float):
    return night_outside(pic, x, y, w, h, horizon=400, threshold=570, seed="lobby")


def hall(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor02.LOBBY_WALL, lower=floor02.DADO,
                           dado=0.68, floor=floor02.TERRAZZO, floor_second=floor02.FLOOR,
                           tiles_across=8, tiles_deep=7, peel=0.3, glazed=False,
                           side_shade=0.5, seed="lobby"))
    # The moonlight through the doors, lying across the floor toward the viewer.
    x, y, w, h = ENTRANCE
    out.add(polygon([(x + 10, 570), (x + w - 10, 570), (x + w + 170, 1000), (x - 170, 1000)],
                    fill=linear(pic, 0, 570, 0, 1000, [(0, floor02.MOON, 0.16),
                                                       (1, floor02.MOON, 0)])))
    # A floor directory on the back wall: the floor marks, pictograms in rows.
    dx, dy, dw, dh = E.front(1.2, 1.5, BACK_Z, 0.9, 1.1)
    out.add(form(pic, rect(dx, dy, dw, dh, r=3), floor02.COUNTER_WOOD, light=lit(dx, dy),
                 shadow=3, highlight=1))
    for k, mark in enumerate(("3F", "2F", "1F")):
        ry = dy + dh * (0.12 + k * 0.29)
        out.add(stroke_text(mark, dx + dw * 0.1, ry, dh * 0.12, colour=BRASS.light))
        for n in range(3):
            out.add(rect(dx + dw * (0.42 + n * 0.18), ry + dh * 0.02, dw * 0.12, dh * 0.08,
                         fill=PAPER.shadow, opacity=0.7))
    # A dead palm in its tub by the entrance.
    px, py = E.point(-1.55, 0, 3.6)
    out.add(LIGHT.contact(pic, px, py, 34, 8, opacity=0.6))
    out.add(form(pic, rect(px - 22, py - 40, 44, 40, r=4), floor02.COUNTER_WOOD,
                 light=lit(px, py), shadow=4, highlight=1))
    r = rng("palm")
    for _ in range(7):
        ang = r.uniform(-1.2, 1.2)
        out.add(path(f"M{px} {py - 40} q{ang * 30} -60 {ang * 70} -{r.uniform(50, 110)}",
                     fill="none", stroke="#3d3a2c", stroke_width=3, stroke_linecap="round"))
    return out


def entrance(pic: Picture, state: str):
    x, y, w, h = ENTRANCE
    door_h = DOOR_H * E.scale(BACK_Z)
    out = group(LIGHT.pool(pic, x + w / 2, y + h * 0.7, w * 0.9, h * 0.5, opacity=0.12))
    out.add(glass_entrance(pic, x, y, w, h, door_h, state=state, outside=outside,
                           light=lit(375, 500), weight=2))
    return out


def reception(pic: Picture):
    x, y, w, h = COUNTER
    out = group()
    bx, by, bw, bh = BOOTH
    # The booth behind the counter: its glazed front, dark, a key board in the gloom.
    out.add(form(pic, rect(bx, by, bw, bh), floor02.COUNTER_WOOD, light=lit(bx + bw, by),
                 shadow=5, highlight=2))
    gx, gy, gw, gh = bx + bw * 0.08, by + bh * 0.12, bw * 0.86, bh * 0.7
    out.add(rect(gx, gy, gw, gh, fill=linear(pic, gx, gy, gx + gw, gy + gh,
                                             [(0, "#1e292e"), (1, INK)]), **ink()))
    for k in range(12):
        hx, hy = gx + gw * (0.15 + (k % 6) * 0.12), gy + gh * (0.25 + (k // 6) * 0.22)
        out.add(circle(hx, hy, 2, fill=CHROME.shadow))
    out.add(polygon([(gx + gw * 0.1, gy + gh), (gx + gw * 0.45, gy), (gx + gw * 0.55, gy),
                     (gx + gw * 0.2, gy + gh)], fill="#ffffff", opacity=0.05))
    faces = P.box_faces(x, y, w, h, COUNTER_DEPTH)
    out.add(polygon(faces["top"], fill=linear(pic, 0, faces["top"][0][1], 0, y,
                                              [(0, floor02.COUNTER_WOOD.shadow),
                                               (1, floor02.COUNTER_WOOD.light)]), **ink()))
    out.add(polygon(faces["right"], fill=floor02.COUNTER_WOOD.shadow, **ink()))
    out.add(LIGHT.contact(pic, x + w / 2, y + h, w * 0.6, 12, opacity=0.6))
    out.add(form(pic, rect(x, y, w, h), floor02.COUNTER_WOOD, light=lit(x + w, y), shadow=6,
                 highlight=2))
    for k in range(1, 4):
        out.add(line(x + w * k / 4, y + 8, x + w * k / 4, y + h - 8,
                     stroke=floor02.COUNTER_WOOD.shadow, stroke_width=3))
    out.add(rect(x, y, w, 10, fill=floor02.COUNTER_WOOD.light, **ink(LINE_FINE)))
    out.add(visitors_book(pic))
    return out


def visitors_book(pic: Picture):
    """The register lying open on its slanted rest, its lines filled with small writing (the
    message gives the words)."""
    x, y, w, h = BOOK
    out = group(polygon([(x + w * 0.06, y + h), (x + w * 0.94, y + h), (x + w * 0.98, y + h + 8),
                         (x + w * 0.02, y + h + 8)], fill=WOOD.shadow, **ink(LINE_FINE)))
    for side in (0, 1):
        px = x + side * w / 2
        top_in, top_out = y + h * 0.1 + 4, y + h * 0.1
        page = [(px, top_in if side else top_out), (px + w / 2, top_out if side else top_in),
                (px + w / 2 - side * 2, y + h), (px + (1 - side) * 2, y + h)]
        out.add(polygon(page, fill=PAPER.base if side else PAPER.light, **ink(LINE_FINE)))
        for k in range(5):
            ly = y + h * (0.28 + k * 0.14)
            out.add(scrawl(px + 8, ly, w / 2 - 16, seed=f"register{side}{k}", size=2.6,
                           colour="#3a4450"))
    out.add(line(x + w / 2, y + h * 0.1 + 2, x + w / 2, y + h, stroke=INK, stroke_width=2))
    return out


def bench(pic: Picture):
    x, y, w, h = BENCH
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.62, 14, opacity=0.6))
    seat_y = E.point(0, 0.45, 1.857)[1]
    for k in range(2):
        sx = x + w * k / 2
        out.add(form(pic, rect(sx + 4, y, w / 2 - 8, (seat_y - y) * 0.8, r=8), floor02.BENCH,
                     light=lit(sx, y), shadow=5, highlight=2))
        out.add(form(pic, rect(sx + 2, seat_y - 10, w / 2 - 4, 22, r=6), floor02.BENCH,
                     light=lit(sx, seat_y), shadow=4, highlight=2))
    out.add(rect(x, seat_y + 12, w, 8, fill=CHROME.shadow, **ink(LINE_FINE)))
    for lx in (x + 16, x + w - 24):
        out.add(rect(lx, seat_y + 18, 8, y + h - seat_y - 18, fill=CHROME.shadow,
                     **ink(LINE_FINE)))
    # Dust on the seats, a newspaper left behind.
    out.add(rect(x + w * 0.58, seat_y - 14, w * 0.22, 8, fill=PAPER.shadow,
                 transform=f"rotate(-6 {x + w * 0.7} {seat_y - 10})", **ink(LINE_FINE * 0.7)))
    return out


def side_table(pic: Picture, box_state: str):
    x, y, w, h = TABLE
    out = group(LIGHT.contact(pic, x + w / 2, y + h, w * 0.7, 8, opacity=0.5))
    for lx in (x + 6, x + w - 12):
        out.add(rect(lx, y + 10, 6, h - 10, fill=WOOD.shadow, **ink(LINE_FINE)))
    out.add(form(pic, rect(x - 4, y, w + 8, 10, r=2), WOOD, light=lit(x, y), shadow=3,
                 highlight=1.5))
    out.add(lost_property_box(pic, box_state))
    return out


def lost_property_box(pic: Picture, state: str):
    """The small wooden box with its brass keyhole and the paper tag tied to its handle; its
    lid stands up when it is open."""
    x, y, w, h = BOX
    lid_h = h * 0.32
    out = group()
    if state == "open":
        out.add(form(pic, polygon([(x + 3, y + lid_h * 0.2), (x + w - 3, y + lid_h * 0.2),
                                   (x + w - 6, y - h * 0.18), (x + 6, y - h * 0.18)]), WOOD,
                     light=lit(x, y), shadow=3, highlight=1.5))
        out.add(polygon([(x + 4, y + lid_h * 0.2), (x + w - 4, y + lid_h * 0.2),
                         (x + w - 2, y + lid_h * 0.6), (x + 2, y + lid_h * 0.6)],
                        fill=mix(WOOD.shadow, INK, 0.5)))
    out.add(form(pic, rect(x, y + lid_h * 0.5, w, h - lid_h * 0.5, r=3), WOOD,
                 light=lit(x, y), shadow=4, highlight=1.5))
    if state == "closed":
        out.add(form(pic, rect(x - 1, y, w + 2, lid_h, r=3), WOOD, light=lit(x, y), shadow=3,
                     highlight=1.5))
        out.add(form(pic, rect(x + w / 2 - 7, y + lid_h * 0.6, 14, 18, r=2), BRASS,
                     light=lit(x, y), shadow=2, highlight=1, line=LINE_FINE))
        out.add(circle(x + w / 2, y + lid_h * 0.6 + 7, 2.2, fill=INK))
    tx, ty = x + w * 0.68, y + h * 0.55
    out.add(tag(pic, tx, ty, 22, 32, angle=-10, string=(x + w * 0.6, y + lid_h * 0.8),
                light=lit(tx, ty), weight=1.5))
    out.add(scrawl(tx + 4, ty + 19, 13, seed="lost", size=2.2, colour="#3a4450"))
    return out


def scene(pic: Picture, entrance_state: str = "open", box_state: str = "open"):
    return group(hall(pic), entrance(pic, entrance_state), reception(pic),
                 side_table(pic, box_state), bench(pic))
