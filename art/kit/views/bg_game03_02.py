"""bg_game03_02, the surgical wing's corridor: straight on to the theatre's double doors at its
end, the dead "in use" lamp over them; a supply box on the floor on the left, its lid slid
back off the opening; the medicine fridge standing by the right wall, its dial lock on the
door. One flickering tube down the corridor lights it.

States (the background: the doors open, the box and the fridge open and empty):
    doors "closed" / "open"; box "closed" / "open", arm (in the open box); fridge "closed" /
    "open", bag (in the open fridge).
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..palette import CHROME, ENAMEL, INK, SIGNAL, STEEL, mix, tone
from ..perspective import Perspective
from ..room.double_doors import double_door, double_door_opening
from ..room.lamps import tube_light
from ..room.dial_locks import dial_lock
from ..room.shell import room_shell
from ..room.blocks import block
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, polygon, rect
from ..things.medical import blood_bag, mannequin_arm
from . import floor03

S = floor03.SPACE
WALL_X = 1.25
Z_BACK = 4.38
BACK = (*S.point(-WALL_X, S.ceiling, Z_BACK), *S.point(WALL_X, 0, Z_BACK))
LIGHT = Light(source=(375, 120), colour=floor03.TUBE, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=floor03.GRAIN, vignette=floor03.VIGNETTE)

DOORS = S.rect(-0.75, 0, Z_BACK, 1.5, 2.2)
BOX = ((-0.87, -0.2), (0.0, 0.46), (1.58, 2.0))
FRIDGE = ((0.55, 1.15), (0.0, 1.6), (2.0, 2.58))
BAG_SHELF = 0.92                      # the shelf the blood bag lies on, metres up


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def corridor(pic: Picture):
    out = group(room_shell(pic, BACK, Perspective(), paint=floor03.WARD_WALL,
                           lower=floor03.WARD_DADO, dado=0.6, floor=floor03.LINO,
                           floor_second=floor03.LINO_SECOND, tiles_across=5, tiles_deep=9,
                           peel=0.55, glazed=False, side_shade=0.55, seed="wing-corridor"))
    # A handrail along the left wall at hip height, as in every ward corridor.
    a, b = S.point(-WALL_X + 0.04, 0.9, 1.0), S.point(-WALL_X + 0.04, 0.9, Z_BACK)
    for colour, width in ((INK, 9), (floor03.STEEL_DARK.light, 5)):
        out.add(line(a[0], a[1], b[0], b[1], stroke=colour, stroke_width=width,
                     stroke_linecap="round"))
    out.add(LIGHT.pool(pic, 375, 640, 240, 80, opacity=0.14))
    out.add(tube_light(pic, 310, 96, 130, glow=0.55, light=(0, 1)))
    return out


def theatre_beyond(pic: Picture):
    """The theatre through its open doors: tiled walls, the big lamp's dish high up, the
    faint orange glow of a machine."""
    ox, oy, ow, oh = double_door_opening(*DOORS)
    out = group(rect(ox, oy, ow, oh, fill=floor03.THEATRE_TILE.shadow))
    grout = group(stroke=INK, stroke_width=1, opacity=0.35)
    for k in range(1, 12):
        grout.add(line(ox, oy + k * 16, ox + ow, oy + k * 16))
    for k in range(1, 12):
        grout.add(line(ox + k * 18, oy, ox + k * 18, oy + oh * 0.7))
    out.add(grout)
    out.add(rect(ox, oy + oh * 0.72, ow, oh * 0.28, fill=floor03.TERRAZZO.shadow))
    cx = ox + ow / 2
    out.add(ellipse(cx, oy + 30, 46, 14, fill=floor03.STEEL_DARK.base, **ink(1.5)))
    out.add(ellipse(cx, oy + 32, 30, 7, fill=floor03.VIEWER_LIGHT, opacity=0.35))
    out.add(ellipse(cx + 30, oy + oh * 0.7, 40, 30, fill="#e08a3a", opacity=0.18,
                    filter=blur(pic, 12)))
    out.add(rect(ox, oy, ow, oh, fill=INK, opacity=0.3))
    return out


def doors(pic: Picture, state: str):
    x, y, w, h = DOORS
    out = group(LIGHT.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)], length=20,
                             opacity=0.3))
    out.add(double_door(pic, *DOORS, state=state, style="swing", leaf=floor03.SCRUB_GREEN,
                        frame=CHROME, keyhole=True,
                        beyond=theatre_beyond(pic) if state == "open" else None,
                        light=lit(375, 400)))
    # The "in use" lamp over the doors: a red box, dead.
    lx, ly, lw, lh = S.rect(-0.28, 2.36, Z_BACK, 0.56, 0.22)
    out.add(form(pic, rect(lx, ly, lw, lh, r=3), STEEL, light=lit(lx, ly), shadow=2,
                 highlight=1, line=LINE_FINE))
    out.add(rect(lx + 4, ly + 4, lw - 8, lh - 8, r=2, fill=SIGNAL.shadow))
    out.add(rect(lx + 8, ly + 6, lw - 16, 3, fill="#ffffff", opacity=0.15))
    return out


def box(pic: Picture, state: str, arm: bool):
    """The supply box: a grey plastic crate, its lid on; open, the lid slid back off the
    front of the opening."""
    (x0, x1), (h0, h1), (z0, z1) = BOX
    crate = tone("#646d6b")
    out = group(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.15), 150, 22))
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), crate, light=lit(170, 800),
                 top=INK if state == "open" else crate.light)
    out.add(body.group)
    # Moulded ribs on its front, a handle slot at each end.
    fx, fy, fw, fh = body.front_rect(0, 0, 1, 1)
    for k in range(1, 4):
        out.add(line(fx + 6, fy + fh * k / 4, fx + fw - 6, fy + fh * k / 4, stroke=crate.shadow,
                     stroke_width=2))
    for hx in (fx + fw * 0.06, fx + fw * 0.82):
        out.add(rect(hx, fy + fh * 0.12, fw * 0.12, fh * 0.14, r=4, fill=INK, opacity=0.8))
    out.add(rect(fx + fw * 0.36, fy + fh * 0.4, fw * 0.28, fh * 0.24, r=2, fill="#d7d3c4",
                 **ink(LINE_FINE)))
    out.add(cross(fx + fw * 0.5, fy + fh * 0.52, fh * 0.08))
    if state == "open":
        inner = [body.on_top(0.04, 0.96), body.on_top(0.96, 0.96), body.on_top(0.96, 0.04),
                 body.on_top(0.04, 0.04)]
        out.add(polygon(inner, fill=INK))
        out.add(polygon([inner[0], inner[1], (inner[1][0], inner[1][1] + 14),
                         (inner[0][0], inner[0][1] + 14)], fill=crate.shadow, opacity=0.6))
        if arm:
            sx, sy = body.on_top(0.1, 0.4)
            ex, ey = body.on_top(0.9, 0.3)
            length = ((ex - sx) ** 2 + (ey - sy) ** 2) ** 0.5
            out.add(mannequin_arm(pic, sx, sy, length, angle=-2, light=lit(sx, sy), weight=2))
        lid = block(pic, S, (x0 - 0.01, x1 + 0.01), (h1, h1 + 0.03), (z0 + 0.32, z1 + 0.24),
                    crate, light=lit(170, 700))
        out.add(lid.group)
    else:
        lid = block(pic, S, (x0 - 0.01, x1 + 0.01), (h1, h1 + 0.03), (z0 - 0.01, z1 + 0.01),
                    crate, light=lit(170, 700))
        out.add(lid.group)
        a, b = lid.on_top(0.5, 0.2), lid.on_top(0.5, 0.8)
        out.add(line(a[0], a[1], b[0], b[1], stroke=crate.shadow, stroke_width=3))
    return out


def cross(cx: float, cy: float, r: float):
    """The red cross of a first-aid mark."""
    a, b = r * 0.35, r
    return polygon([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a),
                    (cx + b, cy + a), (cx + a, cy + a), (cx + a, cy + b), (cx - a, cy + b),
                    (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)],
                   fill=SIGNAL.base)


def fridge(pic: Picture, state: str, bag: bool):
    (x0, x1), (h0, h1), (z0, z1) = FRIDGE
    white = tone(mix(ENAMEL.base, "#aab4ae", 0.4))
    out = group(LIGHT.shadow(pic, [S.point(x0, 0, z0), S.point(x0, h1, z0),
                                   S.point(x0, h1, z1), S.point(x0, 0, z1)], length=30,
                             opacity=0.35))
    out.add(LIGHT.contact(pic, *S.point((x0 + x1) / 2, 0, z0 + 0.1), 110, 14))
    body = block(pic, S, (x0, x1), (h0, h1), (z0, z1), white, light=lit(600, 500))
    out.add(body.group)
    fx, fy, fw, fh = body.front_rect(0, 0, 1, 1)
    # The plinth's vent, the maker's badge (no words: a snowflake).
    out.add(rect(fx + 6, fy + fh - fh * 0.07, fw - 12, fh * 0.05, fill=INK, opacity=0.7))
    if state == "open":
        inside = body.front_rect(0.05, 0.1, 0.95, 0.96)
        ix, iy, iw, ih = inside
        out.add(rect(ix, iy, iw, ih, fill=tone("#2c3436").base, **ink()))
        out.add(rect(ix, iy, iw, ih * 0.2, fill=INK, opacity=0.4))
        for h in (0.55, BAG_SHELF, 1.28):
            sx, sy = S.point(x0 + 0.03, h, z0 + 0.05)
            ex, _ = S.point(x1 - 0.03, h, z0 + 0.05)
            out.add(rect(sx, sy - 3, ex - sx, 6, fill=CHROME.shadow, **ink(LINE_FINE)))
        # Boxes of medicine left on the lower shelves.
        for k, (bx, h, bw, bh) in enumerate(((0.62, 0.55, 0.16, 0.14), (0.82, 0.55, 0.2, 0.1),
                                             (0.95, 1.28, 0.14, 0.12))):
            rx, ry, rw, rh = S.rect(bx, h, z0 + 0.12, bw, bh)
            out.add(form(pic, rect(rx, ry, rw, rh), tone("#b9b3a2"), light=lit(rx, ry),
                         shadow=2, highlight=1, line=LINE_FINE))
        if bag:
            bx, by, bw, bh = S.rect(0.63, BAG_SHELF, z0 + 0.1, 0.34, 0.36)
            out.add(blood_bag(pic, bx, by, bw, bh, light=lit(bx, by), weight=2))
        # The door, swung out toward the right wall: only its edge shows at the hinge.
        ex, ey = S.point(x1, h1 - 0.02, z0)
        out.add(polygon([(ex - 2, ey), (ex + 14, ey - 6), (ex + 14, fy + fh + 6),
                         (ex - 2, fy + fh - fh * 0.04)], fill=white.base, **ink()))
    else:
        door = body.front_rect(0.03, 0.09, 0.97, 0.98)
        dx, dy, dw, dh = door
        out.add(form(pic, rect(dx, dy, dw, dh, r=4), white, light=lit(dx, dy), shadow=6,
                     highlight=2))
        out.add(form(pic, rect(dx + dw * 0.08, dy + dh * 0.28, dw * 0.07, dh * 0.3, r=4),
                     CHROME, light=lit(dx, dy), shadow=2, highlight=1, line=LINE_FINE))
        lock = (dx + dw * 0.22, dy + dh * 0.38, dw * 0.6, dh * 0.075)
        out.add(dial_lock(pic, *lock, count=5, light=lit(dx, dy)))
        gx, gy = dx + dw * 0.78, dy + dh * 0.1
        out.add(rect(gx - 16, gy - 10, 32, 20, r=2, fill="#1c2226", **ink(LINE_FINE)))
        out.add(circle(gx - 8, gy, 3, fill=SIGNAL.shadow))
    return out


def lid_edge() -> tuple[float, float, float, float]:
    """Along the near edge of the supply box's lid, for its touch-point handle."""
    (x0, x1), (_, h1), (z0, _) = BOX
    (ax, ay), (bx, _) = S.point(x0 + 0.1, h1 + 0.03, z0), S.point(x1 - 0.1, h1, z0)
    return ax, ay, bx - ax, 8


def fridge_handle() -> tuple[float, float, float, float]:
    """Down the fridge door's handle, for its touch-point handle."""
    (x0, x1), (h0, h1), (z0, _) = FRIDGE
    x, top = S.point(x0 + (x1 - x0) * 0.1, h1 * 0.66, z0)
    _, bottom = S.point(x0, h1 * 0.38, z0)
    return x - 2, top, 12, bottom - top


def scene(pic: Picture, doors_state: str = "open", box_state: str = "open", arm: bool = False,
          fridge_state: str = "open", bag: bool = False):
    """The whole view in the given state, back to front."""
    return group(corridor(pic), doors(pic, doors_state), fridge(pic, fridge_state, bag),
                 box(pic, box_state, arm))
