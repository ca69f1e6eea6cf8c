"""bg_game03_04a, the room behind the bookcase (a close-up view of room 203): bare plaster
fallen from the bricks, the column safe standing on the left, the director's desk on the
right strewn with the plans of a metal heart, more of them pinned to the wall over it. The
desk lamp, still burning, lights it.

States (the background: the safe open and empty): safe "closed" / "open", key (in it).
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..palette import BRASS, INK, PAPER, SIGNAL, mix, tone
from ..perspective import Perspective
from ..room.boards import boarded_floor
from ..room.safes import column_safe, safe_inside
from ..room.shell import room_shell
from ..room.blocks import block
from ..room.table_lamps import table_lamp
from ..space import Space
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.hearts import heart_model
from ..things.keys import key
from ..things.notes import note, scrawl
from . import floor03

S = Space(ceiling=2.6)
P = Perspective()
Z_BACK = 2.6
BACK = (*S.point(-1.5, S.ceiling, Z_BACK), *S.point(1.5, 0, Z_BACK))
LAMP = (1.05, 0.76, 2.35)
LIGHT = Light(source=S.point(1.05, 1.1, 2.35), colour=floor03.NIGHT_LIGHT, reach=900,
              strength=0.24)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

SAFE = (86, 384, 268, 350)
KEY = ((184, 560), 90, -8)            # the fire door key on the safe's shelf: bow, length, angle
DESK = ((0.1, 1.3), (0.0, 0.76), (2.0, 2.55))
RED_TAG = tone("#a3352e")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor03.PLASTER, lower=None,
                           floor=floor03.BOARDS_SECOND, tiles_across=5, tiles_deep=3, peel=0.8,
                           side_shade=0.55, seed="hidden-room"))
    out.add(boarded_floor(pic, BACK, P, floor03.BOARDS_SECOND, boards=12, seed="hidden-boards"))
    # Bricks where the plaster has fallen away.
    r = rng("bricks")
    for cx, cy, rx, ry in ((190, 200, 90, 60), (560, 150, 70, 40), (70, 420, 50, 80)):
        patch = path(blob(r, cx, cy, rx, ry, corners=14, rough=0.35, jagged=True),
                     fill=floor03.BRICK.shadow, **ink(1.2))
        out.add(patch)
        for row in range(-3, 4):
            by = cy + row * 16
            for col in range(-5, 6):
                bx = cx + col * 34 + (17 if row % 2 else 0)
                if ((bx - cx) / rx) ** 2 + ((by - cy) / ry) ** 2 < 0.7:
                    out.add(rect(bx - 15, by - 6, 30, 12, fill=floor03.BRICK.base, opacity=0.8,
                                 **ink(0.8)))
    return out


def wall_plans(pic: Picture):
    """Plans pinned to the wall over the desk: a heart in section, its gears, its valves."""
    out = group()
    for k, (x, y, w, h, angle) in enumerate(((420, 176, 130, 100, -3), (560, 196, 110, 130, 4),
                                             (470, 290, 120, 86, 2))):
        out.add(note(pic, x, y, w, h, paper=PAPER, ruled=False, writing=2, angle=angle,
                     seed=f"plan-{k}", light=lit(x, y)))
        out.add(circle(x + w / 2, y + 6, 3.5, fill=SIGNAL.base, **ink(1)))
    hx, hy = 485, 236
    out.add(path(f"M{hx} {hy + 24} C{hx - 34} {hy} {hx - 16} {hy - 26} {hx} {hy - 10} "
                 f"C{hx + 16} {hy - 26} {hx + 34} {hy} {hx} {hy + 24} Z", fill="none",
                 stroke="#3a4c6a", stroke_width=2))
    for gx, gy, gr in ((615, 270, 18), (640, 300, 11)):
        out.add(circle(gx, gy, gr, fill="none", stroke="#3a4c6a", stroke_width=2,
                       stroke_dasharray="4 3"))
    return out


def desk(pic: Picture):
    (x0, x1), (h0, h1), (z0, z1) = DESK
    wood = floor03.SHELF_WOOD
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.2), 200, 20))
    for lx in (x0 + 0.03, x1 - 0.08):
        out.add(block(pic, S, (lx, lx + 0.05), (0, h1 - 0.04), (z0 + 0.03, z0 + 0.08), wood,
                      light=lit(500, 650)).group)
    top = block(pic, S, (x0, x1), (h1 - 0.04, h1), (z0, z1), wood, light=lit(560, 560))
    out.add(top.group)
    # The plans strewn on it, one held flat by the model of the metal heart.
    for k, (s, d, w, h, a) in enumerate(((0.12, 0.3, 110, 54, -6), (0.42, 0.55, 120, 48, 5),
                                         (0.2, 0.75, 96, 40, 2))):
        x, y = top.on_top(s, d)
        out.add(group(polygon([(x, y), (x + w, y - 4), (x + w + 10, y + h * 0.6),
                               (x + 8, y + h * 0.62)], fill=PAPER.base, **ink(1.2)),
                      scrawl(x + 14, y + h * 0.3, w * 0.7, seed=f"desk-{k}", size=5)))
    hx, hy = top.on_top(0.35, 0.45)
    out.add(heart_model(pic, hx - 20, hy - 34, 40, 44, kind="metal", light=lit(hx, hy),
                        weight=1.6))
    lx, lh, lz = LAMP
    foot = S.point(lx, lh, lz)
    out.add(table_lamp(pic, foot[0], foot[1], S.scale(lz) * 0.5, lit=True,
                       shade=tone("#6a7a5a"), light=lit(*foot)))
    out.add(LIGHT.pool(pic, foot[0] - 40, foot[1] + 10, 160, 26, opacity=0.4))
    return out


def safe(pic: Picture, state: str, with_key: bool):
    x, y, w, h = SAFE
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=40,
                             opacity=0.45))
    out.add(column_safe(pic, x, y, w, h, state=state, light=lit(x + w / 2, y)))
    if state == "open" and with_key:
        (kx, ky), length, angle = KEY
        out.add(key(pic, kx, ky, length, angle=angle, light=lit(kx, ky), line=2))
        tx, ty = kx - 10, ky + 6
        out.add(form(pic, rect(tx - 26, ty, 30, 20, r=3), RED_TAG, light=lit(tx, ty), shadow=2,
                     highlight=1, line=1.5))
    return out


def safe_handle() -> tuple[float, float, float, float]:
    """Across the shut safe's handle, for its touch-point handle."""
    ix, iy, iw, ih = safe_inside(*SAFE)
    return ix + iw * 0.5 - ih * 0.09, iy + ih * 0.86 - 6, ih * 0.18, 8


def scene(pic: Picture, safe_state: str = "open", key_in_safe: bool = False):
    """The whole view in the given state, back to front."""
    return group(room(pic), wall_plans(pic), desk(pic), safe(pic, safe_state, key_in_safe))
