"""bg_game01_01a, under the slab (a close-up view of the morgue): crouched between the slab's
legs, its steel underside overhead, the floor seen from above with the sturdy steel box on the
left and the floor drain on the right, the slab's waste pipe running down into it. The light
is the morgue's tube beyond the slab's far edge: everything here is lit from behind.

States: box "open" / "closed", syringe (in the open box); drain "open" / "closed", crowbar
(in the open drain). The background: both open and empty.
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, STEEL, tone
from ..perspective import Perspective
from ..room.chests import strongbox
from ..room.drains import floor_drain
from ..room.floors import depth_steps, tiled_floor
from ..style import LINE_FINE, form, ink
from ..noise import blob, rng
from ..svg import Picture, group, line, path, polygon, rect
from ..things.tools import crowbar, rod, syringe
from . import floor01

P = Perspective()
LIGHT = Light(source=(375, 372), colour=floor01.TUBE, reach=620, strength=0.26)
FINISH = ViewFinish(LIGHT, grain=floor01.GRAIN, vignette=floor01.VIGNETTE)

FAR_EDGE = (232, 518, 372)          # the slab underside's far edge: x from, x to, y
FLOOR_FAR = 420                     # where the floor beyond the slab meets the far wall
BOX = (90, 600, 280, 95)            # the box's front face
BOX_DEPTH = 2.0
SYRINGE = ((152, 588), 178, -19)    # from, length, angle: lying in the box's foam
DRAIN = [(430, 740), (598, 740), (680, 865), (450, 865)]
CROWBAR = ((622, 808), 162, 184)
CROWBAR_RED = tone("#7b2d26")  # old red paint, rubbed through to the rust
PIPE_X = 556
UNDERSIDE = tone("#4b5661")
FLOOR = tone("#5b6763")             # the morgue's floor tiles, seen close and from above
FLOOR_SECOND = tone("#4d5855")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def underside(pic: Picture):
    """The slab overhead: steel plate with ribs running off to its far edge, and its legs."""
    x0, x1, y = FAR_EDGE
    left_hit, right_hit = P.ray_to_frame((x0, y)), P.ray_to_frame((x1, y))
    plate = [(0, 0), (750, 0), right_hit, (x1, y), (x0, y), left_hit]
    out = group(polygon(plate, fill=linear(pic, 0, 0, 0, y, [(0, INK), (0.6, INK),
                                                              (1, UNDERSIDE.shadow)])))
    # Two steel runners along it and the cross braces between them, lit at their far ends.
    for fx in (x0 + (x1 - x0) * 0.3, x0 + (x1 - x0) * 0.7):
        hit = P.ray_to_frame((fx, y))
        out.add(line(fx, y, hit[0], hit[1], stroke=INK, stroke_width=14, stroke_linecap="round"))
        out.add(line(fx, y, hit[0], hit[1], stroke=UNDERSIDE.shadow, stroke_width=9,
                     stroke_linecap="round"))
    for cy in depth_steps(-200, y, P.vanish[1], 4)[1:-1]:
        a, b = P.at_y((x0, y), cy), P.at_y((x1, y), cy)
        out.add(line(max(0, a[0]), cy, min(750, b[0]), cy, stroke=INK, stroke_width=5,
                     opacity=0.8))
        out.add(line(max(0, a[0]), cy + 2, min(750, b[0]), cy + 2, stroke=UNDERSIDE.base,
                     stroke_width=1.2, opacity=0.5))
    out.add(line(x0, y, x1, y, stroke=UNDERSIDE.light, stroke_width=3))
    out.add(polygon(plate, fill="none", **ink()))
    # The far legs, down to the floor beyond, and the near ones framing the view.
    for fx in (x0 + 18, x1 - 26):
        out.add(form(pic, rect(fx, y - 2, 8, 118, r=2), CHROME, light=lit(fx, y), shadow=2,
                     highlight=1, line=LINE_FINE))
    for nx in (-6, 718):
        out.add(form(pic, rect(nx, -10, 38, 1020, r=6), CHROME, light=lit(nx, 500), shadow=12,
                     highlight=2))
    return out


def beyond(pic: Picture):
    """The morgue beyond the slab's far edge: the tube's light on its far floor and wall."""
    x0, x1, y = FAR_EDGE
    out = group(rect(0, 300, 750, FLOOR_FAR - 300, fill=linear(
        pic, 0, 300, 0, FLOOR_FAR, [(0, INK), (1, floor01.WALL.shadow)])))
    out.add(rect(0, FLOOR_FAR - 22, 750, 22, fill=floor01.GLAZE.shadow))
    # The legs of the cabinet over there and the foot of the door, small with distance.
    for fx in (452, 470, 566, 584):
        out.add(rect(fx, FLOOR_FAR - 8, 5, 8, fill=INK))
    out.add(rect(255, 330, 90, FLOOR_FAR - 330, fill=INK, opacity=0.55))
    out.add(group(rect(120, 360, 510, 80, fill=floor01.TUBE, opacity=0.16),
                  filter=blur(pic, 24)))
    return out


def floor(pic: Picture):
    out = group(tiled_floor(pic, 150, 600, FLOOR_FAR, 1000, P.vanish, tiles_across=7,
                            tiles_deep=9, tone=FLOOR, second=FLOOR_SECOND, dirt=0.1,
                            seed="under"))
    # Under the slab the floor lies in its shadow; the light reaches in from the far side.
    out.add(rect(0, FLOOR_FAR, 750, 1000 - FLOOR_FAR, fill=linear(
        pic, 0, FLOOR_FAR, 0, 1000, [(0, INK, 0), (0.3, INK, 0.25), (1, INK, 0.5)])))
    out.add(LIGHT.pool(pic, 375, 450, 380, 80, opacity=0.22))
    # Old stains where the slab drained.
    r = rng("stains")
    for cx, cy, rx in ((360, 925, 70), (250, 780, 34), (610, 960, 50)):
        out.add(path(blob(r, cx, cy, rx, rx * 0.32), fill="#2b2218", opacity=0.35,
                     filter=blur(pic, 3)))
    return out


def pipe(pic: Picture):
    top = 300
    bottom = DRAIN[0][1] + 8
    out = group(rod(f"M{PIPE_X} {top} V{bottom}", 16, STEEL, light=lit(PIPE_X, 500)))
    out.add(form(pic, rect(PIPE_X - 16, top - 8, 32, 16, r=4), STEEL, light=lit(PIPE_X, top),
                 shadow=3))
    for cy in (520, 650):
        out.add(rect(PIPE_X - 10, cy, 20, 7, r=2, fill=STEEL.shadow, **ink(LINE_FINE)))
    return out


def box(pic: Picture, state: str, with_syringe: bool):
    x, y, w, h = BOX
    out = group(LIGHT.contact(pic, x + w / 2, y + h + 2, w * 0.6, 12, opacity=0.7))
    out.add(strongbox(pic, P, x, y, w, h, depth=BOX_DEPTH, state=state, lid_room=44,
                      light=lit(x + w / 2, y)))
    if state == "open" and with_syringe:
        (sx, sy), length, angle = SYRINGE
        out.add(syringe(pic, sx, sy, length, angle=angle, light=lit(sx, sy), weight=2))
    return out


def drain(pic: Picture, state: str, with_crowbar: bool):
    out = group(floor_drain(pic, DRAIN, state=state, light=lit(560, 800)))
    if state == "open" and with_crowbar:
        (cx, cy), length, angle = CROWBAR
        out.add(crowbar(pic, cx, cy, length, angle=angle, metal=CROWBAR_RED,
                        light=lit(cx, cy), weight=2.2))
    return out


def scene(pic: Picture, box_state: str = "open", with_syringe: bool = False,
          drain_state: str = "open", with_crowbar: bool = False):
    return group(rect(0, 0, 750, 1000, fill=INK), beyond(pic), floor(pic), pipe(pic),
                 drain(pic, drain_state, with_crowbar), box(pic, box_state, with_syringe),
                 underside(pic))
