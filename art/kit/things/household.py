"""Things found on the first floor: a brass doorknob on its square spindle, a candle stub with
metal inside its wax, a tin bucket empty or full, a fire extinguisher charged or spent, a
telescopic rod (a wire hook twisted onto its end, or not), a wire hanger, a brass ring stamped
with letters.

Long things lie from (x, y) along `angle` like kit.things.tools: drawn level and turned, the
light turned back with them. Standing things (the candle, the bucket, the extinguisher) fill
their box, seen from a little above.
"""
from __future__ import annotations

import math

from ..filters import blur
from ..glyphs import stroke_text, stroke_width_of
from ..noise import rng
from ..paint import vertical
from ..palette import BRASS, CHROME, INK, LIGHT_INK, STEEL, TUBE_LIGHT, Tone, mix, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, ellipse, group, line, path, polygon, rect, rotate
from .tools import _turned_light, glint, rod

WAX = tone("#d3cab0", shadow=0.3)
ZINC = tone("#8d979b")
WATER = tone("#4f6f78", shadow=0.45, light=0.35)
EXTINGUISHER_RED = tone("#a32e29")
RUBBER = tone("#2a2e33", shadow=0.3, light=0.2)
GRIP_WOOD = tone("#6b5038")
STAMP = "#4a3816"          # letters struck into brass, dark in the cut
POWDER = "#e4e6df"         # the extinguisher's powder, left on its nozzle


def doorknob(pic: Picture, x: float, y: float, length: float, angle: float = 0,
             metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A round doorknob, its ball centred on (x, y), its rose and its square steel spindle
    running `length` px along `angle` from the ball's middle to the spindle's end."""
    s = length / 100
    lit = _turned_light(light, angle)
    r = 30 * s
    out = group(transform=rotate(angle, x, y))
    # The square spindle: two faces seen, the upper one lit, and its cut end.
    sh = 8 * s
    out.add(form(pic, rect(x + 34 * s, y - sh, 66 * s, 2 * sh), STEEL, light=lit,
                 shadow=sh * 0.9, highlight=1.5, line=weight))
    out.add(line(x + 36 * s, y + sh * 0.1, x + 99 * s, y + sh * 0.1, stroke=STEEL.shadow,
                 stroke_width=max(1, weight * 0.6)))
    out.add(form(pic, polygon([(x + 100 * s, y - sh), (x + 103 * s, y - sh * 0.7),
                               (x + 103 * s, y + sh * 1.2), (x + 100 * s, y + sh)]),
                 STEEL, light=lit, shadow=1, highlight=0.5, line=weight * 0.8))
    # The rose seen nearly edge on, the neck, then the ball in front.
    out.add(form(pic, ellipse(x + 36 * s, y, 7 * s, 27 * s), metal, light=lit, shadow=3 * s + 1,
                 highlight=1.5, line=weight))
    out.add(circle(x + 36 * s, y - 20 * s, 1.6 * s + 0.5, fill=metal.shadow))
    out.add(circle(x + 36 * s, y + 20 * s, 1.6 * s + 0.5, fill=metal.shadow))
    out.add(form(pic, path(f"M{x + 10 * s} {y - 15 * s} L{x + 33 * s} {y - 10 * s} "
                           f"L{x + 33 * s} {y + 10 * s} L{x + 10 * s} {y + 15 * s} Z"),
                 metal, light=lit, shadow=3 * s + 1, highlight=1.5, line=weight))
    out.add(form(pic, ellipse(x, y, r * 0.8, r), metal, light=lit, shadow=6 * s + 1,
                 highlight=2.5 * s + 1, line=weight))
    # A groove round the ball's face and the shine on it.
    out.add(ellipse(x - 4 * s, y, r * 0.5, r * 0.7, fill="none", stroke=metal.shadow,
                    stroke_width=max(1, 1.2 * s), opacity=0.8))
    out.add(ellipse(x - 10 * s, y - 12 * s, 5 * s, 8 * s, fill=LIGHT_INK, opacity=0.55,
                    transform=rotate(20, x - 10 * s, y - 12 * s)))
    return out


def candle_stub(pic: Picture, x: float, y: float, w: float, h: float, wax: Tone = WAX,
                metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE,
                seed: int | str = "candle") -> El:
    """A thick candle burnt down to a stub standing in the box, seen from a little above: its
    top hollowed round the black wick, its rim melted lower at the front, where the wax ran
    over and set in runs down the side, and something of metal showing through the wax low
    on its side."""
    r = rng(seed)
    ry = w * 0.16
    top, bottom = y + h * 0.2, y + h - ry
    cx = x + w / 2
    dip = ry * 0.5                     # the front of the rim, melted down
    body = (PathData().M(x, top).V(bottom).A(w / 2, ry, 0, 0, 0, x + w, bottom).V(top)
            .C(x + w, top + ry * 0.9, cx + w * 0.25, top + ry + dip, cx, top + ry + dip)
            .C(cx - w * 0.25, top + ry + dip, x, top + ry * 0.9, x, top).Z())
    out = group(form(pic, path(body), wax, light=light, shadow=max(3, w * 0.1),
                     highlight=max(1.5, w * 0.03), line=weight))
    # The metal inside, dimmed by the wax over it, and its glint.
    mx, my = cx + w * 0.1, bottom - h * 0.16
    out.add(group(circle(mx, my, w * 0.1, fill="none", stroke=metal.base,
                         stroke_width=max(2, w * 0.045)),
                  rect(mx + w * 0.09, my - w * 0.022, w * 0.2, w * 0.044, fill=metal.base),
                  opacity=0.5, filter=blur(pic, max(0.6, w * 0.006))))
    out.add(glint(mx - w * 0.07, my - w * 0.07, max(6, w * 0.14)))
    # Runs of wax from the rim down the side, each thick at the rim and ending in a bead.
    for k, (t, length, width) in enumerate(((0.2, 0.32, 0.07), (0.46, 0.5, 0.09),
                                            (0.66, 0.22, 0.06), (0.84, 0.38, 0.07))):
        dx = x + w * (t + r.uniform(-0.02, 0.02))
        u = (dx - cx) / (w / 2)
        dy = top + (ry + dip) * (1 - u * u) ** 0.5 * 0.92
        run = h * length * r.uniform(0.85, 1.1)
        dw, bead = w * width, w * width * 0.7
        d = (f"M{dx - dw} {dy - ry * 0.2} C{dx - dw * 0.4} {dy + run * 0.3} {dx - bead} "
             f"{dy + run * 0.6} {dx - bead} {dy + run} A{bead} {bead} 0 0 0 {dx + bead} "
             f"{dy + run} C{dx + bead} {dy + run * 0.6} {dx + dw * 0.4} {dy + run * 0.3} "
             f"{dx + dw} {dy - ry * 0.2} Z")
        out.add(form(pic, path(d), wax, light=light, shadow=max(1, bead * 0.5), highlight=1,
                     line=weight * 0.7))
    # The top: the hollow the flame burnt, its melted lip, the wick bent over in it.
    lip = (PathData().M(x, top).C(x, top - ry * 1.1, x + w, top - ry * 1.1, x + w, top)
           .C(x + w, top + ry * 0.9, cx + w * 0.25, top + ry + dip, cx, top + ry + dip)
           .C(cx - w * 0.25, top + ry + dip, x, top + ry * 0.9, x, top).Z())
    out.add(form(pic, path(lip), wax, light=light, shadow=1, highlight=1, line=weight))
    out.add(form(pic, ellipse(cx + w * 0.02, top + ry * 0.15, w * 0.36, ry * 0.7), wax,
                 light=(-light[0], -light[1]), shadow=max(2, w * 0.05), highlight=1,
                 line=None, opacity=0.9))
    out.add(path(f"M{cx} {top + ry * 0.2} q{w * 0.02} {-h * 0.12} {w * 0.1} {-h * 0.14}",
                 fill="none", stroke=INK, stroke_width=max(2, w * 0.05), stroke_linecap="round"))
    return out


def _cylinder_box(x: float, y: float, w: float, h: float, taper: float, ry: float):
    """The rim's centre height, the base's, and the half widths of a tapering tub."""
    return y + ry, y + h - ry * (1 - taper), w / 2, w / 2 * (1 - taper)


def bucket(pic: Picture, x: float, y: float, w: float, h: float, full: bool = False,
           metal: Tone = ZINC, light=TOP_LEFT, weight: float = LINE) -> El:
    """A tin bucket standing in the box, seen from a little above: its rolled rim, two ribs
    round it, its wire handle lying back with a wooden grip; inside its dented bottom, or
    water to the brim."""
    hh = h * 0.2                       # the handle's rise above the rim
    ry = w * 0.17
    top, base, rt, rb = _cylinder_box(x, y + hh, w, h - hh, 0.24, ry)
    cx = x + w / 2
    ryb = ry * (rb / rt)
    out = group()
    # The handle, lying back over the far rim.
    ear = (cx - rt * 0.98, top + ry * 0.25), (cx + rt * 0.98, top + ry * 0.25)
    handle = (f"M{ear[0][0]} {ear[0][1]} C{ear[0][0]} {y - hh * 0.2} {ear[1][0]} {y - hh * 0.2} "
              f"{ear[1][0]} {ear[1][1]}")
    out.add(rod(handle, max(2, w * 0.025), CHROME, light, weight * 0.8))
    out.add(form(pic, rect(cx - w * 0.16, y + hh * 0.08, w * 0.32, max(5, w * 0.07),
                           r=max(2, w * 0.035)), GRIP_WOOD, light=light, shadow=2, highlight=1,
                 line=weight))
    # Outside: the body between the rim's front arc and the base.
    body = (PathData().M(cx - rt, top).L(cx - rb, base).A(rb, ryb, 0, 0, 0, cx + rb, base)
            .L(cx + rt, top).A(rt, ry, 0, 0, 1, cx - rt, top).Z())
    out.add(form(pic, path(body), metal, light=light, shadow=max(3, w * 0.1),
                 highlight=max(1.5, w * 0.025), line=weight))
    for t in (0.3, 0.68):
        yr = top + (base - top) * t
        rr = rt + (rb - rt) * t
        rry = ry + (ryb - ry) * t
        out.add(path(f"M{cx - rr} {yr} A{rr} {rry} 0 0 0 {cx + rr} {yr}", fill="none",
                     stroke=metal.shadow, stroke_width=max(1.5, w * 0.02)))
        out.add(path(f"M{cx - rr} {yr - max(1.5, w * 0.015)} A{rr} {rry} 0 0 0 {cx + rr} "
                     f"{yr - max(1.5, w * 0.015)}", fill="none", stroke=metal.light,
                     stroke_width=max(1, w * 0.008), opacity=0.8))
    # Inside: the far wall, lit at the top and falling into the dark toward the front rim.
    out.add(ellipse(cx, top, rt, ry, fill=vertical(pic, top - ry, top + ry, metal.base,
                                                   mix(metal.shadow, INK, 0.55)), **ink(weight)))
    if full:
        out.add(ellipse(cx, top + ry * 0.08, rt * 0.94, ry * 0.86, fill=WATER.base))
        out.add(ellipse(cx - rt * 0.2, top - ry * 0.15, rt * 0.5, ry * 0.32, fill=WATER.light,
                        opacity=0.55))
        for k, (dx, dy, span) in enumerate(((-0.35, 0.3, 0.3), (0.15, 0.45, 0.4),
                                            (0.3, -0.2, 0.22))):
            out.add(path(f"M{cx + rt * dx} {top + ry * dy} q{rt * span / 2} {-ry * 0.12} "
                         f"{rt * span} 0", fill="none", stroke=TUBE_LIGHT,
                         stroke_width=max(1, w * 0.012), opacity=0.6 - 0.1 * k,
                         stroke_linecap="round"))
        # Brim full: a run of water over the front rim.
        out.add(path(f"M{cx + rt * 0.3} {top + ry * 0.95} q{w * 0.015} {h * 0.1} 0 {h * 0.16} "
                     f"q{-w * 0.02} {-h * 0.06} 0 {-h * 0.16} Z", fill=WATER.light,
                     opacity=0.6))
    else:
        wall = (f"M{cx + rt * 0.1} {top - ry * 0.99} A{rt} {ry} 0 0 1 {cx + rt * 0.96} "
                f"{top + ry * 0.28} Q{cx + rt * 0.62} {top - ry * 0.3} {cx + rt * 0.1} "
                f"{top - ry * 0.99} Z")
        out.add(path(wall, fill=metal.light, opacity=0.35))
        out.add(path(f"M{cx - rt * 0.96} {top + ry * 0.2} Q{cx} {top + ry * 0.55} "
                     f"{cx + rt * 0.96} {top + ry * 0.2} A{rt} {ry} 0 0 1 {cx - rt * 0.96} "
                     f"{top + ry * 0.2} Z", fill=INK, opacity=0.45))
    out.add(ellipse(cx, top, rt, ry, fill="none", stroke=metal.light,
                    stroke_width=max(2, w * 0.025)))
    out.add(ellipse(cx, top, rt, ry, fill="none", **ink(weight)))
    for ex, ey in ear:
        out.add(circle(ex, ey + ry * 0.45, max(2, w * 0.035), fill=metal.base,
                       **ink(weight * 0.7)))
    return out


def extinguisher(pic: Picture, x: float, y: float, w: float, h: float, charged: bool = True,
                 body: Tone = EXTINGUISHER_RED, light=TOP_LEFT, weight: float = LINE) -> El:
    """A fire extinguisher standing in the box: the red cylinder with a blank label, its
    valve, carrying handle and lever, its gauge's needle in the green (charged) or at zero,
    the safety pin in its ring (charged) or pulled, the black hose to a horn clipped to its
    side; spent, soot on its foot and powder on its horn."""
    bw = w * 0.5
    bx = x + w * 0.18
    top = y + h * 0.27
    cx = bx + bw / 2
    out = group()
    # The hose behind the body, the horn clipped to the body's side.
    hose = (f"M{cx + bw * 0.1} {top - h * 0.04} C{x + w * 0.98} {y + h * 0.14} "
            f"{x + w * 0.98} {y + h * 0.5} {x + w * 0.86} {y + h * 0.58}")
    out.add(rod(hose, max(3, w * 0.06), RUBBER, light, weight))
    # The cylinder and its domed shoulder.
    shell = (PathData().M(bx, top + bw * 0.3).Q(bx, top, cx, top).Q(bx + bw, top, bx + bw,
                                                                   top + bw * 0.3)
             .V(y + h - bw * 0.08).Q(bx + bw, y + h, bx + bw - bw * 0.1, y + h).H(bx + bw * 0.1)
             .Q(bx, y + h, bx, y + h - bw * 0.08).Z())
    out.add(form(pic, path(shell), body, light=light, shadow=max(4, bw * 0.14),
                 highlight=max(2, bw * 0.04), line=weight))
    out.add(rect(bx + bw * 0.18, top + bw * 0.3, bw * 0.08, h * 0.5, r=bw * 0.04,
                 fill=LIGHT_INK, opacity=0.28))
    # The label: a pale band with bars of print and a pictogram panel, no words.
    ly, lh = y + h * 0.47, h * 0.26
    out.add(rect(bx + bw * 0.04, ly, bw * 0.92, lh, fill="#d9d5c6", **ink(weight * 0.6)))
    out.add(rect(bx + bw * 0.14, ly + lh * 0.12, bw * 0.32, lh * 0.4, fill=body.shadow))
    out.add(polygon([(bx + bw * 0.3, ly + lh * 0.16), (bx + bw * 0.38, ly + lh * 0.46),
                     (bx + bw * 0.22, ly + lh * 0.46)], fill="#d9d5c6"))
    for k, span in enumerate((0.7, 0.5, 0.62)):
        out.add(rect(bx + bw * 0.14, ly + lh * (0.62 + k * 0.12), bw * span, lh * 0.06,
                     fill="#7d7b72"))
    out.add(rect(bx + bw * 0.54, ly + lh * 0.14, bw * 0.3, lh * 0.1, fill="#7d7b72"))
    out.add(rect(bx + bw * 0.54, ly + lh * 0.32, bw * 0.22, lh * 0.1, fill="#7d7b72"))
    if not charged:
        r = rng("soot")
        for _ in range(6):
            sx = bx + r.uniform(0.05, 0.95) * bw
            out.add(ellipse(sx, y + h - r.uniform(0.04, 0.12) * h, bw * r.uniform(0.1, 0.2),
                            h * r.uniform(0.02, 0.05), fill="#22201e", opacity=0.45))
    # The valve on the shoulder: the carrying handle below, the lever above it, the gauge on
    # the valve's face, the pin through both handles.
    vw, vh = bw * 0.3, h * 0.15
    vx, vy = cx - vw / 2, top - vh + bw * 0.06
    reach = bx - bw * 0.2                      # where the two handles end, over the left
    grip_h = h * 0.034
    out.add(form(pic, path(f"M{vx + vw * 0.3} {vy + vh * 0.5} L{reach + grip_h} "
                           f"{vy + vh * 0.62} Q{reach} {vy + vh * 0.64} {reach} "
                           f"{vy + vh * 0.64 + grip_h / 2} Q{reach} {vy + vh * 0.64 + grip_h} "
                           f"{reach + grip_h} {vy + vh * 0.64 + grip_h} L{vx + vw * 0.3} "
                           f"{vy + vh * 0.5 + grip_h * 1.3} Z"), STEEL, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, rect(vx, vy, vw, vh, r=bw * 0.04), CHROME, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, path(f"M{vx + vw * 0.85} {vy + vh * 0.12} L{reach + grip_h} "
                           f"{vy - vh * 0.22} Q{reach} {vy - vh * 0.2} {reach + grip_h * 0.2} "
                           f"{vy - vh * 0.2 + grip_h} L{vx + vw * 0.85} {vy + vh * 0.12 + grip_h} "
                           f"Z"), STEEL, light=light, shadow=2, highlight=1, line=weight))
    out.add(circle(vx + vw * 0.82, vy + vh * 0.16, max(1.5, grip_h * 0.4), fill=INK))
    gx, gy, gr = vx + vw * 0.5, vy + vh * 0.62, max(4, w * 0.075)
    out.add(circle(gx, gy, gr, fill="#e8e6dc", **ink(weight)))
    band = gr * 0.72
    for a0, a1, colour in ((200, 250, "#b3312c"), (250, 320, "#4f8a4a")):
        p0 = (gx + band * math.cos(math.radians(a0)), gy + band * math.sin(math.radians(a0)))
        p1 = (gx + band * math.cos(math.radians(a1)), gy + band * math.sin(math.radians(a1)))
        out.add(path(f"M{p0[0]} {p0[1]} A{band} {band} 0 0 1 {p1[0]} {p1[1]}", fill="none",
                     stroke=colour, stroke_width=max(1.5, gr * 0.28)))
    needle = math.radians(285 if charged else 205)
    out.add(line(gx, gy, gx + gr * 0.8 * math.cos(needle), gy + gr * 0.8 * math.sin(needle),
                 stroke=INK, stroke_width=max(1.2, gr * 0.14), stroke_linecap="round"))
    out.add(circle(gx, gy, max(1, gr * 0.14), fill=INK))
    # The safety pin, its ring hanging in front; gone once the extinguisher has been fired.
    if charged:
        px = reach + (vx - reach) * 0.45
        p_top, p_bottom = vy - vh * 0.2, vy + vh * 0.75
        ring_r = max(3, w * 0.05)
        for colour, width in ((INK, weight + 2), (CHROME.light, max(1, weight * 0.6))):
            out.add(line(px, p_top, px, p_bottom, stroke=colour, stroke_width=width,
                         stroke_linecap="round"))
        for colour, width in ((INK, weight + 2), (BRASS.light, max(1, weight * 0.6))):
            out.add(circle(px - ring_r * 0.6, p_bottom + ring_r * 0.9, ring_r, fill="none",
                           stroke=colour, stroke_width=width))
    # The horn, clipped to the body.
    hx, hy = x + w * 0.8, y + h * 0.56
    out.add(form(pic, polygon([(hx, hy), (hx + w * 0.12, hy + h * 0.02), (hx + w * 0.14,
                                                                         hy + h * 0.2),
                               (hx - w * 0.02, hy + h * 0.2)]), RUBBER, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(form(pic, rect(bx + bw - bw * 0.04, hy + h * 0.05, w * 0.09, h * 0.04), CHROME,
                 light=light, shadow=1, highlight=0.5, line=weight * 0.7))
    if not charged:
        r = rng("powder")
        for _ in range(7):
            out.add(circle(hx + w * r.uniform(0.0, 0.12), hy + h * r.uniform(0.16, 0.24),
                           w * r.uniform(0.015, 0.035), fill=POWDER, opacity=0.85))
    return out


SECTIONS = ((7.0, 32), (5.6, 24), (4.4, 22), (3.4, 22))   # half width, length of each tube


def telescopic_rod(pic: Picture, x: float, y: float, length: float, angle: float = 0,
                   drawn: bool = False, hook: Tone | None = None, light=TOP_LEFT,
                   weight: float = LINE) -> El:
    """A telescopic rod from the end of its rubber grip at (x, y) `length` px along `angle`:
    pushed together, its three tubes show short behind their collars; `drawn`, they are pulled
    out thin and long. `hook` (a wire's metal) twists a hanger's wire round the tip and bends
    it into a hook past it."""
    lit = _turned_light(light, angle)
    s = length / (122 if hook else 100)
    out = group(transform=rotate(angle, x, y))
    grip = 26 * s
    reach = 100 * s - grip
    lengths = [l for _, l in SECTIONS[1:]]
    scale = reach / sum(lengths)
    halves = [hw * s * (0.7 if drawn else 1) for hw, _ in SECTIONS]
    tx = x + grip
    tubes = []
    for k, span in enumerate(lengths):
        tubes.append((tx, span * scale, halves[k + 1]))
        tx += span * scale
    # The thinnest tube lies furthest out, under the collars of the wider ones.
    for k in reversed(range(len(tubes))):
        t0, span, hw = tubes[k]
        out.add(form(pic, rect(t0 - 2 * s, y - hw, span + 2 * s, 2 * hw, r=hw * 0.4), CHROME,
                     light=lit, shadow=hw * 0.7, highlight=max(0.8, hw * 0.2), line=weight))
        out.add(line(t0, y - hw * 0.45, t0 + span - 2 * s, y - hw * 0.45, stroke=CHROME.light,
                     stroke_width=max(1, hw * 0.25), opacity=0.8))
        collar = halves[k] * 1.02
        out.add(form(pic, rect(t0 - 3 * s, y - collar, 5 * s, 2 * collar, r=1.5 * s), STEEL,
                     light=lit, shadow=1.5 * s, highlight=1, line=weight))
    out.add(form(pic, circle(x + 100 * s, y, halves[-1] * 1.15), STEEL, light=lit, shadow=1,
                 highlight=1, line=weight))
    # The grip, ribbed, and its end cap.
    gh = halves[0] * (1.4 if drawn else 1.3)
    out.add(form(pic, rect(x, y - gh, grip, 2 * gh, r=gh * 0.6), RUBBER, light=lit,
                 shadow=gh * 0.5, highlight=1, line=weight))
    for k in range(5):
        rx = x + grip * (0.2 + k * 0.14)
        out.add(line(rx, y - gh * 0.75, rx, y + gh * 0.75, stroke=RUBBER.light,
                     stroke_width=max(1, s * 1.2), opacity=0.7))
    if hook:
        out.add(_hook(x + 100 * s, y, s, halves[-1], hook, lit, weight))
    return out


def _hook(tip: float, y: float, s: float, hw: float, metal: Tone, light, weight: float) -> El:
    """A hanger's wire wound round the rod's last few centimetres and bent into a hook beyond
    its tip, the hook's mouth turned back toward the grip."""
    wire = max(1.5, 2.2 * s)
    out = group()
    turns = PathData().M(tip - 18 * s, y + hw)
    for k in range(4):
        turns.L(tip - 18 * s + (k + 0.5) * 4 * s, y - hw * 1.1).M(tip - 18 * s + (k + 1) * 4 * s,
                                                                     y + hw)
    out.add(rod(turns, wire, metal, light, weight * 0.7))
    bend = (f"M{tip - 2 * s} {y} L{tip + 14 * s} {y} C{tip + 24 * s} {y} {tip + 24 * s} "
            f"{y - 14 * s} {tip + 14 * s} {y - 15 * s} C{tip + 8 * s} {y - 15 * s} {tip + 6 * s} "
            f"{y - 11 * s} {tip + 6 * s} {y - 8 * s}")
    out.add(rod(bend, wire, metal, light, weight * 0.8))
    return out


def wire_hanger(pic: Picture, cx: float, cy: float, w: float, angle: float = 0,
                metal: Tone = CHROME, light=TOP_LEFT, weight: float = LINE) -> El:
    """A wire coat hanger `w` px wide whose neck's twist is at (cx, cy), its bar below, its
    hook above, turned by `angle` about the neck."""
    lit = _turned_light(light, angle)
    h = w * 0.46
    bar = cy + h * 0.62
    half = w / 2
    body = (f"M{cx} {cy} L{cx - half + w * 0.04} {bar - w * 0.03} "
            f"Q{cx - half - w * 0.02} {bar + w * 0.02} {cx - half + w * 0.06} {bar} "
            f"L{cx + half - w * 0.06} {bar} Q{cx + half + w * 0.02} {bar + w * 0.02} "
            f"{cx + half - w * 0.04} {bar - w * 0.03} L{cx + w * 0.02} {cy}")
    hook = (f"M{cx} {cy} L{cx} {cy - h * 0.26} C{cx} {cy - h * 0.58} {cx + w * 0.18} "
            f"{cy - h * 0.6} {cx + w * 0.17} {cy - h * 0.34} L{cx + w * 0.15} {cy - h * 0.24}")
    wire = max(1.5, w * 0.022)
    out = group(rod(body, wire, metal, lit, weight), rod(hook, wire, metal, lit, weight),
                transform=rotate(angle, cx, cy) if angle else None)
    twist = group(transform=rotate(angle, cx, cy) if angle else None)
    for k in range(3):
        ty = cy - h * (0.02 + k * 0.07)
        twist.add(line(cx - wire * 1.2, ty + wire, cx + wire * 1.2, ty - wire, stroke=INK,
                       stroke_width=max(1, weight * 0.6), stroke_linecap="round"))
    out.add(twist)
    return out


def letter_ring(pic: Picture, cx: float, cy: float, r: float, letters: str,
                metal: Tone = BRASS, light=TOP_LEFT, weight: float = LINE) -> El:
    """A brass ring of a dial lock lying tilted toward the eye, `r` px in radius: its top face,
    the hole through it, and round its outer band the capitals struck into it, `letters` across
    the front (the middle one facing the eye), divided by ticks."""
    tilt = 0.55
    ry = r * tilt
    band = r * 0.42
    hole = r * 0.66
    top = cy - band / 2
    out = group()
    outer = (PathData().M(cx - r, top).V(top + band).A(r, ry, 0, 0, 0, cx + r, top + band)
             .V(top).A(r, ry, 0, 0, 1, cx - r, top).Z())
    out.add(form(pic, path(outer), metal, light=light, shadow=max(3, r * 0.1),
                 highlight=max(1.5, r * 0.03), line=weight))
    # The inside of the far wall, seen through the hole, under the top face (an annulus).
    wall = (PathData().M(cx - hole, top).A(hole, hole * tilt, 0, 0, 1, cx + hole, top)
            .V(top + band).A(hole, hole * tilt, 0, 0, 0, cx - hole, top + band).Z())
    out.add(path(wall, fill=metal.shadow, **ink(weight * 0.6)))
    face = PathData()
    for rr, sweep in ((r, 0), (hole, 1)):
        face.M(cx + rr, top).A(rr, rr * tilt, 0, 1, sweep, cx - rr, top) \
            .A(rr, rr * tilt, 0, 1, sweep, cx + rr, top).Z()
    out.add(form(pic, path(face, fill_rule="evenodd", clip_rule="evenodd"), metal, light=light,
                 shadow=max(2, r * 0.05), highlight=max(1.5, r * 0.03), line=weight))
    # The letters round the band, narrowing as the band turns away.
    gh = band * 0.56
    n = len(letters)
    for k, letter in enumerate(letters):
        a = (k - (n - 1) / 2) * 0.5
        squeeze = math.cos(a)
        lx = cx + r * math.sin(a)
        ly = top + band / 2 + ry * math.cos(a) - gh / 2
        glyph = stroke_text(letter, 0, 0, gh, colour=mix(STAMP, metal.base, 0.35 * (1 - squeeze)),
                            weight=max(1.2, gh / 6))
        gw = stroke_width_of(letter, gh)
        out.add(group(glyph, transform=f"translate({lx:.2f} {ly:.2f}) scale({squeeze:.3f} 1) "
                                       f"translate({-gw / 2:.2f} 0)"))
        if k < n - 1:
            ta = a + 0.25
            tx = cx + r * math.sin(ta)
            tb = top + band * 0.18 + ry * math.cos(ta)
            out.add(line(tx, tb, tx, tb + band * 0.64, stroke=metal.shadow,
                         stroke_width=max(1, weight * 0.5)))
    return out
