"""bg_game04_03, room 301: a steel hospital bed along the back wall, its head at the left by
a bedside cabinet, its mattress bare and stained; the window above it on the right boarded up,
the moon coming through the gaps between the boards; the chart hanging in its holder at the
bed's foot. The moonlight is the only light.

States (the background: the bed made up with the clean sheet, the pillow on it): bed "bare" /
"made".
"""
from __future__ import annotations

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import BRASS, CHROME, ENAMEL, INK, SHEET, mix, tone
from ..perspective import Perspective
from ..room.shell import room_shell
from ..room.solids import Eye, solid
from ..style import LINE_FINE, form, ink
from ..svg import Picture, circle, group, line, path, polygon, rect
from ..things.notes import scrawl
from ..things.tags import clipboard, clipboard_paper
from . import floor04

P = Perspective()
EYE = Eye(P)
DEPTH = 3.6
HALF = 2.1
BACK = (375 - HALF * EYE.scale(DEPTH), 400 - 1.7 * EYE.scale(DEPTH),
        375 + HALF * EYE.scale(DEPTH), 400 + 1.3 * EYE.scale(DEPTH))
WINDOW = (446, 146, 190, 218)
LIGHT = Light(source=(541, 250), colour=floor04.MOON, reach=820, strength=0.26)
FINISH = ViewFinish(LIGHT, grain=floor04.GRAIN, vignette=floor04.VIGNETTE)

BED = (-1.2, 0.8, 2.6, 3.5)            # x0, x1, z0, z1
MATTRESS = (0.47, 0.62)                # its bottom and top, metres up
TICKING = tone("#8e9690")
STAIN = mix(floor04.OLD_BLOOD.base, "#2b2320", 0.55)
CHART = (582, 574, 104, 136)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def room(pic: Picture):
    out = group(room_shell(pic, BACK, P, paint=floor04.WARD_WALL, lower=floor04.DADO, dado=0.66,
                           glazed=False, floor=floor04.LINO, floor_second=floor04.LINO_SECOND,
                           tiles_across=9, tiles_deep=6, peel=0.6, side_shade=0.55,
                           seed="ward301"))
    out.add(window(pic))
    # The moon through the boards, falling in bars across the bed and the floor.
    for k, (t0, t1) in enumerate(((0.05, 0.16), (0.33, 0.42), (0.62, 0.7))):
        x, y, w, h = WINDOW
        out.add(LIGHT.beam(pic, ((x + w * t0, y + h), (x + w * t1, y + h)),
                           ((150 + k * 120, 760), (230 + k * 130, 760)), opacity=0.09))
    return out


def window(pic: Picture):
    x, y, w, h = WINDOW
    out = group(rect(x - 10, y - 10, w + 20, h + 20, fill=floor04.WARD_WALL.shadow, **ink()))
    out.add(rect(x, y, w, h, fill=linear(pic, x, y, x + w, y + h,
                                         [(0, "#9fb2c0"), (0.5, "#5d7080"), (1, "#27323d")])))
    out.add(circle(x + w * 0.7, y + h * 0.28, 26, fill="#e8eef0", opacity=0.8,
                   filter=blur(pic, 3)))
    bars = group(stroke=floor04.WARD_WALL.shadow, stroke_width=6)
    bars.add(line(x + w / 2, y, x + w / 2, y + h), line(x, y + h / 2, x + w, y + h / 2))
    out.add(bars)
    out.add(rect(x - 14, y + h + 6, w + 28, 10, fill=floor04.WARD_WALL.light, **ink(1.5)))
    # The boards nailed across it, leaving thin gaps.
    r = rng("boards301")
    board = floor04.BOARDS
    for k, (top, tilt) in enumerate(((0.02, -3), (0.2, 2), (0.46, -1.5), (0.68, 3), (0.86, -2))):
        by = y + h * top
        bh = h * 0.15
        cx, cy = x + w / 2, by + bh / 2
        plank = rect(x - 24, by, w + 48, bh, r=2)
        out.add(group(form(pic, plank, board, light=lit(cx, cy + 40), shadow=4, highlight=1.5),
                      transform=f"rotate({tilt} {cx} {cy})"))
        for nx in (x - 12, x + w + 12):
            out.add(group(circle(nx, cy, 3, fill=CHROME.shadow, **ink(1)),
                          transform=f"rotate({tilt} {cx} {cy})"))
        grain = group(stroke=board.shadow, stroke_width=1.2, opacity=0.7,
                      transform=f"rotate({tilt} {cx} {cy})")
        for g in range(2):
            gy = by + bh * (0.35 + g * 0.3) + r.uniform(-2, 2)
            grain.add(line(x - 18, gy, x + w + 18, gy + r.uniform(-2, 2)))
        out.add(grain)
    return out


def cabinet(pic: Picture):
    """The bedside cabinet at the bed's head, a jug on it."""
    out = group(solid(pic, EYE, -1.95, -1.4, 0, 0.78, 3.1, 3.55, ENAMEL, light=lit(220, 520)))
    jug = EYE.at(-1.62, 0.78, 3.3)
    out.add(form(pic, path(f"M{jug[0] - 10} {jug[1]} v-30 q0 -6 6 -8 h10 q6 2 6 8 v30 Z"),
                 tone("#7f9ba3"), light=lit(*jug), shadow=3, highlight=1.5, line=LINE_FINE))
    return out


def bed(pic: Picture, state: str):
    x0, x1, z0, z1 = BED
    low, top = MATTRESS
    a = EYE.at
    frame = tone("#9aa6a8")
    out = group(LIGHT.contact(pic, *a((x0 + x1) / 2, 0, z0 + 0.3), 240, 24, opacity=0.55))
    # The head and foot frames, the far legs, the bed's steel base.
    for ex in (x0, x1 - 0.04):
        out.add(solid(pic, EYE, ex, ex + 0.04, 0, 0.04, z0, z1, frame, light=lit(300, 600),
                      line=LINE_FINE))
    for lx in (x0, x1 - 0.04):
        out.add(solid(pic, EYE, lx, lx + 0.04, 0, low, z1 - 0.04, z1, frame, light=lit(300, 600),
                      line=LINE_FINE))
    out.add(solid(pic, EYE, x0, x1, low - 0.08, low, z0, z1, frame, light=lit(300, 600)))
    out.add(head_frame(pic, x0, z0, z1, 1.1, frame))
    if state == "made":
        out.add(made_bed(pic))
    else:
        out.add(bare_mattress(pic))
    for lx in (x0, x1 - 0.04):
        out.add(solid(pic, EYE, lx, lx + 0.04, 0, low - 0.08, z0, z0 + 0.04, frame,
                      light=lit(300, 600), line=LINE_FINE))
    out.add(head_frame(pic, x1 - 0.04, z0, z1, 0.9, frame))
    return out


def head_frame(pic: Picture, x: float, z0: float, z1: float, height: float, frame):
    """A bed end of steel tube: two posts and three bars between them."""
    out = group()
    for z in (z1, z0 + 0.04):
        out.add(solid(pic, EYE, x, x + 0.04, 0.3, height, z - 0.04, z, frame, light=(0, -1),
                      line=LINE_FINE))
    for h in (height - 0.04, height - 0.26, MATTRESS[1] + 0.02):
        a, b = EYE.at(x + 0.02, h, z1 - 0.02), EYE.at(x + 0.02, h, z0 + 0.02)
        out.add(line(*a, *b, stroke=INK, stroke_width=7, stroke_linecap="round"))
        out.add(line(*a, *b, stroke=frame.base, stroke_width=4, stroke_linecap="round"))
    return out


def mattress_faces():
    x0, x1, z0, z1 = BED
    low, top = MATTRESS
    return EYE.faces(x0 + 0.04, x1 - 0.04, low, top, z0 + 0.02, z1 - 0.02)


def bare_mattress(pic: Picture):
    """The bare ticking, striped, an old dark stain spread across its head end, the pillow
    lying in the stain and something glinting under its edge."""
    faces = mattress_faces()
    out = group(form(pic, polygon(faces["top"]), TICKING, light=(0, -1), shadow=4, highlight=2))
    out.add(form(pic, polygon(faces["front"]), TICKING, light=lit(300, 560), shadow=4,
                 highlight=1.5))
    x0, x1, z0, z1 = BED
    top = MATTRESS[1]
    stripes = group(stroke=TICKING.shadow, stroke_width=2, opacity=0.55)
    for k in range(1, 26):
        t = k / 26
        lx = x0 + 0.06 + (x1 - x0 - 0.12) * t
        a, b = EYE.at(lx, top, z0 + 0.02), EYE.at(lx, top, z1 - 0.02)
        c = EYE.at(lx, MATTRESS[0], z0 + 0.02)
        stripes.add(line(*a, *b), line(*a, *c))
    out.add(stripes)
    cx, cy = EYE.at(-0.55, top, 3.0)
    r = rng("stain301")
    out.add(path(blob(r, cx, cy, 120, 22, corners=13, rough=0.3), fill=STAIN, opacity=0.9))
    out.add(path(blob(r, cx - 30, cy + 22, 44, 14, corners=9, rough=0.35), fill=STAIN,
                 opacity=0.85))
    out.add(path(blob(r, cx + 60, cy - 4, 60, 12), fill=mix(STAIN, TICKING.base, 0.4), opacity=0.7))
    out.add(pillow(pic, -0.75, 3.05, tone(mix(SHEET.base, "#8d8a7c", 0.35))))
    gx, gy = EYE.at(-0.42, top, 2.88)
    out.add(circle(gx, gy, 4, fill=BRASS.light))
    out.add(path(f"M{gx - 9} {gy} Q{gx} {gy - 1} {gx} {gy - 9} Q{gx} {gy - 1} {gx + 9} {gy} "
                 f"Q{gx} {gy + 1} {gx} {gy + 9} Q{gx} {gy + 1} {gx - 9} {gy} Z", fill="#ffffff",
                 opacity=0.9))
    return out


def made_bed(pic: Picture):
    """The bed made up with the clean sheet: tucked over the mattress, hanging down its front
    in a hem, the pillow at the head."""
    faces = mattress_faces()
    x0, x1, z0, z1 = BED
    low, top = MATTRESS
    out = group(form(pic, polygon(faces["top"]), SHEET, light=(0, -1), shadow=4, highlight=3))
    front = faces["front"]
    hem = [front[0], front[1], (front[1][0] + 4, front[2][1] + 14), (front[0][0] - 4, front[3][1] + 14)]
    out.add(form(pic, polygon(hem), SHEET, light=lit(300, 560), shadow=6, highlight=2))
    for k in range(1, 7):
        fx = front[0][0] + (front[1][0] - front[0][0]) * k / 7
        out.add(path(f"M{fx} {front[0][1] + 4} q{-4 if k % 2 else 4} 14 0 {front[3][1] - front[0][1] + 6}",
                     fill="none", stroke=SHEET.shadow, stroke_width=2.5, opacity=0.7))
    for lx in (-0.2, 0.3):
        a, b = EYE.at(lx, top, z0 + 0.05), EYE.at(lx + 0.1, top, z1 - 0.1)
        out.add(line(*a, *b, stroke=SHEET.shadow, stroke_width=2, opacity=0.5))
    out.add(pillow(pic, -0.75, 3.05, SHEET))
    return out


def pillow(pic: Picture, x: float, z: float, cloth):
    """A pillow lying flat at (x, z) on the mattress."""
    top = MATTRESS[1]
    a = EYE.at
    l, r = a(x - 0.32, top + 0.04, z), a(x + 0.32, top + 0.04, z)
    far = a(x, top + 0.12, z + 0.22)
    near = a(x, top, z - 0.22)
    d = (f"M{l[0]} {l[1]} Q{l[0] + 6} {far[1] - 4} {far[0]} {far[1]} Q{r[0] - 6} {far[1] - 4} "
         f"{r[0]} {r[1]} Q{r[0] + 2} {near[1] + 4} {near[0]} {near[1] + 2} "
         f"Q{l[0] - 2} {near[1] + 4} {l[0]} {l[1]} Z")
    out = group(form(pic, path(d), cloth, light=lit(*far), shadow=6, highlight=2.5))
    out.add(path(f"M{l[0] + 30} {l[1] - 2} Q{far[0]} {l[1] + 6} {r[0] - 30} {r[1] - 2}", fill="none",
                 stroke=cloth.shadow, stroke_width=2, opacity=0.7))
    return out


def chart(pic: Picture):
    """The patient chart in its holder hooked on the bed's foot."""
    x, y, w, h = CHART
    rail = EYE.at(0.8, 0.86, 2.62)
    out = group(line(rail[0], rail[1], x + w / 2, y + 6, stroke=INK, stroke_width=4))
    out.add(line(rail[0], rail[1], x + w / 2, y + 6, stroke=CHROME.base, stroke_width=2))
    out.add(clipboard(pic, x, y, w, h, board=tone("#6b7a86"), light=lit(x, y), weight=2))
    px, py, pw, ph = clipboard_paper(x, y, w, h)
    for k in range(6):
        out.add(scrawl(px + 8, py + 26 + k * 16, pw * (0.7 if k % 2 else 0.85), seed=f"chart{k}",
                       colour="#3a4450", size=5))
    out.add(rect(px + 8, py + 10, pw * 0.4, 6, fill="#3a4450", opacity=0.6))
    return out


def drip_stand(pic: Picture):
    """An empty drip stand by the bed's head, its bag long gone."""
    foot, head = EYE.at(-1.55, 0, 2.7), EYE.at(-1.55, 1.95, 2.7)
    out = group(LIGHT.contact(pic, foot[0], foot[1], 50, 8, opacity=0.6))
    for dx in (-26, 0, 26):
        out.add(line(foot[0], foot[1] - 10, foot[0] + dx, foot[1] + 4, stroke=INK, stroke_width=6,
                     stroke_linecap="round"))
        out.add(line(foot[0], foot[1] - 10, foot[0] + dx, foot[1] + 4, stroke=CHROME.base,
                     stroke_width=3, stroke_linecap="round"))
    out.add(line(*foot, *head, stroke=INK, stroke_width=7, stroke_linecap="round"))
    out.add(line(*foot, *head, stroke=CHROME.base, stroke_width=3.5, stroke_linecap="round"))
    out.add(path(f"M{head[0] - 22} {head[1] + 6} q22 -16 44 0", fill="none", stroke=INK,
                 stroke_width=6, stroke_linecap="round"))
    out.add(path(f"M{head[0] - 22} {head[1] + 6} q22 -16 44 0", fill="none", stroke=CHROME.base,
                 stroke_width=3, stroke_linecap="round"))
    return out


def slippers(pic: Picture):
    """A pair of slippers left on the floor in front of the bed, and a blanket dropped there."""
    out = group()
    for k, (x, z, turn) in enumerate(((-0.45, 2.2, -8), (-0.22, 2.25, 12))):
        cx, cy = EYE.at(x, 0, z)
        out.add(LIGHT.contact(pic, cx, cy + 4, 26, 6, opacity=0.5))
        out.add(group(form(pic, path(f"M{cx - 24} {cy} q2 -12 24 -12 q22 0 24 10 q-4 10 -24 10 "
                                     f"q-22 0 -24 -8 Z"), tone("#6a5f57"), light=lit(cx, cy),
                           shadow=3, highlight=1.5, line=LINE_FINE),
                      transform=f"rotate({turn} {cx} {cy})"))
    bx, by = EYE.at(0.45, 0, 2.0)
    r = rng("blanket")
    out.add(form(pic, path(blob(r, bx, by, 90, 26, corners=12, rough=0.3)), tone("#4f5a66"),
                 light=lit(bx, by), shadow=6, highlight=2))
    for k in range(4):
        fx = bx - 60 + k * 36
        out.add(path(f"M{fx} {by - 14} q8 12 2 26", fill="none", stroke=INK, stroke_width=2,
                     opacity=0.4))
    return out


def scene(pic: Picture, bed_state: str = "made"):
    """The whole room in the given state, back to front."""
    return group(room(pic), cabinet(pic), drip_stand(pic), bed(pic, bed_state), chart(pic),
                 slippers(pic))
