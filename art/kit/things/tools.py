"""Hand tools and small things to pick up: a crowbar, a screwdriver, a syringe, a matchbox.

Each long thing is drawn lying from (x, y) along `angle` (degrees, 0 points right, positive
turns clockwise as y runs down) for `length` px, like kit.key: it is drawn level and turned,
the light turned back with it so it still falls from where the picture says.
"""
from __future__ import annotations

import math

from ..filters import blur
from ..palette import CARDBOARD, CHROME, GLASS, INK, PAPER, RUST, SIGNAL, STEEL, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, group, line, path, polygon, rect, rotate

HANDLE_RED = tone("#8e2f2a")     # a screwdriver's grip: the status-lamp red, dulled by years


def _turned_light(light: tuple[float, float], angle: float) -> tuple[float, float]:
    a = math.radians(-angle)
    return (light[0] * math.cos(a) - light[1] * math.sin(a),
            light[0] * math.sin(a) + light[1] * math.cos(a))


def rod(d: "PathData | str", width: float, metal: Tone, light=TOP_LEFT,
        weight: float = LINE) -> El:
    """A round bar bent along the path d (a crowbar, a wire, a hanger): an outline, the bar in
    its shadow tone, its lit side in the base colour and a thin highlight toward the light."""
    lx, ly = light
    norm = math.hypot(lx, ly) or 1
    off = (lx / norm * width * 0.18, ly / norm * width * 0.18)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return group(path(d, stroke=INK, stroke_width=width + 2 * weight, **common),
                 path(d, stroke=metal.shadow, stroke_width=width, **common),
                 path(d, stroke=metal.base, stroke_width=width * 0.62,
                      transform=f"translate({off[0]:.2f} {off[1]:.2f})", **common),
                 path(d, stroke=metal.light, stroke_width=max(1, width * 0.16),
                      transform=f"translate({off[0] * 2.2:.2f} {off[1] * 2.2:.2f})",
                      opacity=0.8, **common))


def crowbar(pic: Picture, x: float, y: float, length: float, angle: float = 0,
            metal: Tone = STEEL, rust: Tone = RUST, light=TOP_LEFT,
            weight: float = LINE) -> El:
    """A crowbar from the back of its gooseneck at (x, y) to its flat tip: a thick bar, the
    hook curled round at one end with its split claw, the other end flattened; rust creeping
    over it."""
    s = length / 100
    lit = _turned_light(light, angle)
    width = 7 * s
    bar = (PathData().M(x + 96 * s, y).L(x + 14 * s, y)
           .C(x + 2 * s, y, x - 4 * s, y + 6 * s, x - 4 * s, y + 13 * s)
           .C(x - 4 * s, y + 20 * s, x + 3 * s, y + 24 * s, x + 9 * s, y + 21 * s))
    out = group(rod(bar, width, metal, lit, weight), transform=rotate(angle, x, y))
    # The flattened tip and the claw's split at the hook's end.
    out.add(form(pic, polygon([(x + 92 * s, y - width * 0.55), (x + 101 * s, y - width * 0.2),
                               (x + 101 * s, y + width * 0.2), (x + 92 * s, y + width * 0.55)]),
                 metal, light=lit, shadow=1.5 * s, highlight=1, line=weight))
    out.add(line(x + 7 * s, y + 18.5 * s, x + 11 * s, y + 22.5 * s, stroke=INK,
                 stroke_width=weight))
    for px, w, dy in ((28, 8, -0.15), (55, 5, 0.2), (74, 10, 0.0)):
        out.add(El("ellipse", cx=x + px * s, cy=y + dy * width, rx=w * s, ry=width * 0.42,
                   fill=rust.base, opacity=0.6))
    out.add(El("ellipse", cx=x - 2 * s, cy=y + 12 * s, rx=2.6 * s, ry=4 * s, fill=rust.base,
               opacity=0.55))
    return out


def screwdriver(pic: Picture, x: float, y: float, length: float, angle: float = 0,
                grip: Tone = HANDLE_RED, metal: Tone = CHROME, light=TOP_LEFT,
                weight: float = LINE) -> El:
    """A flat screwdriver from the butt of its grip at (x, y) to its blade: a thick fluted
    grip (40 % of the length), a steel shaft and a flat tip."""
    s = length / 100
    lit = _turned_light(light, angle)
    gh = 8.5 * s                       # half the grip's thickness
    grip_d = (PathData().M(x + 3 * s, y - gh * 0.8).Q(x, y - gh * 0.8, x, y)
              .Q(x, y + gh * 0.8, x + 3 * s, y + gh * 0.8).L(x + 34 * s, y + gh)
              .Q(x + 40 * s, y + gh, x + 41 * s, y + gh * 0.45).L(x + 41 * s, y - gh * 0.45)
              .Q(x + 40 * s, y - gh, x + 34 * s, y - gh).Z())
    shaft = rect(x + 40 * s, y - 2.2 * s, 52 * s, 4.4 * s)
    tip = polygon([(x + 91 * s, y - 2.2 * s), (x + 98 * s, y - 3.6 * s), (x + 100 * s, y - 3.6 * s),
                   (x + 100 * s, y + 3.6 * s), (x + 98 * s, y + 3.6 * s), (x + 91 * s, y + 2.2 * s)])
    out = group(form(pic, shaft, metal, light=lit, shadow=1.5 * s, highlight=1, line=weight),
                form(pic, tip, metal, light=lit, shadow=1.5 * s, highlight=1, line=weight),
                form(pic, path(grip_d), grip, light=lit, shadow=3 * s + 1, highlight=1.5,
                     line=weight),
                transform=rotate(angle, x, y))
    for k in range(3):
        fy = y - gh * 0.45 + k * gh * 0.45
        out.add(line(x + 8 * s, fy, x + 32 * s, fy, stroke=grip.shadow, stroke_width=max(1, s),
                     stroke_linecap="round"))
    out.add(rect(x + 38 * s, y - gh * 0.55, 4 * s, gh * 1.1, fill=metal.shadow,
                 **ink(min(LINE_FINE, weight))))
    return out


def syringe(pic: Picture, x: float, y: float, length: float, angle: float = 0,
            filled: float = 0.0, liquid: str = "#a9c7b0", glass: Tone = GLASS,
            plunger: Tone = tone("#cfd6d0"), light=TOP_LEFT, weight: float = LINE) -> El:
    """A syringe from its plunger's thumb rest at (x, y) to the needle's point: the barrel
    marked with its scale, `filled` (0..1) of it holding `liquid`, a capped needle."""
    s = length / 100
    lit = _turned_light(light, angle)
    bh = 7 * s                          # half the barrel's height
    bx0, bx1 = x + 30 * s, x + 80 * s   # the barrel
    push = bx0 + (bx1 - bx0) * (1 - filled) * 0.9 if filled else bx1 - 4 * s
    out = group(transform=rotate(angle, x, y))
    # Plunger rod and thumb rest, the barrel's finger grips.
    out.add(form(pic, rect(x + 2 * s, y - 2 * s, push - x - 2 * s, 4 * s), plunger, light=lit,
                 shadow=1.2 * s, highlight=0.8, line=weight))
    out.add(form(pic, rect(x, y - 9 * s, 4 * s, 18 * s, r=1.5 * s), plunger, light=lit,
                 shadow=1.2 * s, highlight=0.8, line=weight))
    out.add(form(pic, rect(bx0 - 3 * s, y - 11 * s, 4 * s, 22 * s, r=1.5 * s), plunger,
                 light=lit, shadow=1.2 * s, highlight=0.8, line=weight))
    out.add(rect(bx0, y - bh, bx1 - bx0, 2 * bh, fill=glass.shadow, opacity=0.45))
    if filled:
        out.add(rect(push, y - bh + 1, bx1 - push, 2 * bh - 2, fill=liquid, opacity=0.85))
    out.add(form(pic, rect(push - 2.5 * s, y - bh + 0.5, 5 * s, 2 * bh - 1), tone("#2b3137"),
                 light=lit, shadow=1, highlight=0.6, line=None))
    scale = group(stroke=INK, stroke_width=max(0.8, 0.5 * s), opacity=0.7)
    for k in range(1, 10):
        tx = bx0 + (bx1 - bx0) * k / 10
        scale.add(line(tx, y - bh, tx, y - bh + (4 if k % 5 == 0 else 2.5) * s))
    out.add(scale)
    out.add(rect(bx0 + 2 * s, y - bh + 1.5 * s, bx1 - bx0 - 4 * s, 1.6 * s, fill="#ffffff",
                 opacity=0.45))
    out.add(rect(bx0, y - bh, bx1 - bx0, 2 * bh, fill="none", **ink(weight)))
    # The hub, the needle and its cap.
    out.add(form(pic, polygon([(bx1, y - 4 * s), (bx1 + 5 * s, y - 2 * s), (bx1 + 5 * s, y + 2 * s),
                               (bx1, y + 4 * s)]), plunger, light=lit, shadow=1, highlight=0.6,
                 line=weight))
    out.add(line(bx1 + 5 * s, y, x + 100 * s, y, stroke=CHROME.light, stroke_width=max(1, 1.2 * s)))
    out.add(line(bx1 + 5 * s, y, x + 100 * s, y, stroke=INK, stroke_width=max(0.6, 0.5 * s),
                 opacity=0.6))
    return out


def matchbox(pic: Picture, x: float, y: float, w: float, h: float, paper: Tone = CARDBOARD,
             label: Tone = SIGNAL, drawer: float = 0.0, light=TOP_LEFT,
             weight: float = LINE) -> El:
    """A matchbox lying flat, seen from above and a little in front: its top face (w x 0.7 h)
    with a plain printed label (no words), its front side, dark striker strips; `drawer` (0..1)
    pushes the tray out to the right, one match showing in it."""
    top_h = h * 0.7
    out = group()
    if drawer:
        dx = w * 0.45 * drawer
        out.add(form(pic, rect(x + dx, y + 3, w - 2, h - 4, r=2), PAPER, light=light, shadow=3,
                     highlight=1, line=weight))
        out.add(rect(x + dx + 4, y + 6, w - 10, top_h - 6, fill=PAPER.shadow))
        # The one match left, its head at the tray's open end.
        my = y + top_h * 0.5
        mx = x + w + dx * 0.7
        out.add(line(x + w * 0.6, my, mx, my, stroke=INK, stroke_width=max(3, h * 0.1) + 2,
                     stroke_linecap="round"))
        out.add(line(x + w * 0.6, my, mx, my, stroke="#d8c393", stroke_width=max(2, h * 0.1),
                     stroke_linecap="round"))
        out.add(circle(mx, my, max(2.5, h * 0.09), fill=SIGNAL.base, **ink(weight * 0.6)))
    out.add(form(pic, rect(x, y + top_h, w, h - top_h, r=1.5), paper, light=light, shadow=2,
                 highlight=1, line=weight))
    out.add(rect(x + w * 0.04, y + top_h + (h - top_h) * 0.25, w * 0.92, (h - top_h) * 0.5,
                 fill="#3a2a22", opacity=0.9))
    out.add(form(pic, rect(x, y, w, top_h, r=2), paper, light=light, shadow=2, highlight=1.5,
                 line=weight))
    lx, ly, lw, lh = x + w * 0.14, y + top_h * 0.18, w * 0.72, top_h * 0.64
    out.add(rect(lx, ly, lw, lh, r=2, fill=label.base, **ink(weight * 0.6)))
    out.add(circle(lx + lw * 0.28, ly + lh / 2, lh * 0.3, fill=PAPER.light))
    out.add(polygon([(lx + lw * 0.28, ly + lh * 0.18), (lx + lw * 0.36, ly + lh * 0.5),
                     (lx + lw * 0.28, ly + lh * 0.82), (lx + lw * 0.2, ly + lh * 0.5)],
                    fill=label.shadow))
    out.add(rect(lx + lw * 0.5, ly + lh * 0.3, lw * 0.4, lh * 0.14, fill=PAPER.light,
                 opacity=0.8))
    out.add(rect(lx + lw * 0.5, ly + lh * 0.56, lw * 0.3, lh * 0.14, fill=PAPER.light,
                 opacity=0.8))
    return out


def handle_glint(pic: Picture, x: float, y: float, w: float, h: float,
                 opacity: float = 0.24) -> El:
    """A faint catch of light along the top of a handle lying in (x, y, w, h): what a
    touch-point handle shows of the thing it opens, never more."""
    return group(rect(x + w * 0.08, y, w * 0.84, max(2, h * 0.3), r=max(1, h * 0.15),
                      fill="#ffffff", opacity=opacity, filter=blur(pic, max(1, h * 0.2))),
                 glint(x + w * 0.2, y + h * 0.1, max(6, min(w, h)), opacity=opacity * 1.3))


def glint(x: float, y: float, size: float, opacity: float = 0.9) -> El:
    """A small four-pointed glint of light on metal or glass, centred on (x, y)."""
    a, b = size / 2, size * 0.1
    d = (f"M{x - a} {y} Q{x - b} {y - b} {x} {y - a} Q{x + b} {y - b} {x + a} {y} "
         f"Q{x + b} {y + b} {x} {y + a} Q{x - b} {y + b} {x - a} {y} Z")
    return path(d, fill="#ffffff", opacity=opacity)

