"""The heart machine of the operating theatre, face on: a steel cabinet with brass trim and
sodium-orange lamps, two dial gauges and the two six-wheel locks of its cover, and on top,
under a glass bell, the cradle: a pedestal shaped to hold a heart."""
from __future__ import annotations

from ..filters import blur
from ..paint import linear
from ..palette import BRASS, GLASS, INK, SODIUM, SODIUM_LIGHT, STEEL, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, polygon, rect
from .dial_locks import dial_lock

MACHINE_STEEL = tone(mix(STEEL.base, "#4f5a5c", 0.4))
CRADLE = tone(mix(BRASS.base, "#7a6a50", 0.35))


def heart_cradle(pic: Picture, cx: float, base: float, w: float, h: float, lit: bool = False,
                 metal: Tone = CRADLE, light=TOP_LEFT, weight: float = LINE) -> El:
    """A pedestal standing on (cx, base), w wide and h tall: a stepped round foot, a fluted
    column and on top a shallow cup with three curved prongs, the shape a heart lies in.
    `lit`, the cup glows the machine's orange. cradle_seat() says where a heart rests."""
    out = group()
    if lit:
        out.add(ellipse(cx, base - h * 0.72, w * 0.4, h * 0.22, fill=SODIUM_LIGHT, opacity=0.45,
                        filter=blur(pic, max(4, w * 0.035))))
    foot_h = h * 0.12
    out.add(form(pic, path(f"M{cx - w * 0.5} {base} L{cx - w * 0.42} {base - foot_h} "
                           f"H{cx + w * 0.42} L{cx + w * 0.5} {base} Z"), metal, light=light,
                 shadow=max(2, h * 0.03), highlight=1.5, line=weight))
    out.add(form(pic, rect(cx - w * 0.3, base - foot_h * 1.7, w * 0.6, foot_h * 0.7, r=2), metal,
                 light=light, shadow=2, highlight=1, line=weight))
    top = base - h * 0.62
    out.add(form(pic, path(f"M{cx - w * 0.12} {base - foot_h * 1.7} L{cx - w * 0.09} {top} "
                           f"H{cx + w * 0.09} L{cx + w * 0.12} {base - foot_h * 1.7} Z"), metal,
                 light=light, shadow=max(2, w * 0.04), highlight=1.5, line=weight))
    for k in (-0.04, 0.0, 0.04):
        out.add(line(cx + w * k, top + 4, cx + w * k * 1.3, base - foot_h * 1.7 - 4,
                     stroke=metal.shadow, stroke_width=max(1, w * 0.012)))
    # The cup: a shallow bowl on the column, three low rounded petals round its rim.
    cup_y = top - h * 0.05
    bowl = (f"M{cx - w * 0.36} {cup_y} Q{cx - w * 0.3} {cup_y + h * 0.16} {cx} {cup_y + h * 0.17} "
            f"Q{cx + w * 0.3} {cup_y + h * 0.16} {cx + w * 0.36} {cup_y} Z")
    for side in (-1, 1):
        px = cx + side * w * 0.3
        petal = (f"M{px - side * w * 0.1} {cup_y + h * 0.02} Q{px + side * w * 0.06} "
                 f"{cup_y - h * 0.02} {px + side * w * 0.1} {cup_y - h * 0.14} "
                 f"Q{px - side * w * 0.02} {cup_y - h * 0.1} {px - side * w * 0.16} {cup_y} Z")
        out.add(form(pic, path(petal), metal, light=light, shadow=1.5, highlight=1,
                     line=weight))
    out.add(form(pic, path(bowl), metal, light=light, shadow=max(2, h * 0.04), highlight=1.5,
                 line=weight))
    out.add(ellipse(cx, cup_y, w * 0.36, h * 0.05, fill=SODIUM.light if lit else metal.shadow,
                    **ink(weight)))
    out.add(ellipse(cx, cup_y + h * 0.01, w * 0.26, h * 0.028,
                    fill=SODIUM.base if lit else mix(metal.shadow, INK, 0.4)))
    out.add(form(pic, path(f"M{cx - w * 0.08} {cup_y + h * 0.02} Q{cx} {cup_y - h * 0.18} "
                           f"{cx + w * 0.08} {cup_y + h * 0.02} Z"), metal, light=light,
                 shadow=1.5, highlight=1, line=weight))
    return out


def cradle_seat(cx: float, base: float, w: float, h: float) -> tuple[float, float, float]:
    """The centre and size of a heart resting in heart_cradle(cx, base, w, h)'s cup."""
    cup_y = base - h * 0.62 - h * 0.05
    size = w * 0.72
    return cx, cup_y - size * 0.3, size


def machine_parts(x: float, y: float, w: float, h: float) -> dict:
    """Where the parts of heart_machine(x, y, w, h) lie: "bell" (the glass cover's
    rectangle), "cradle" (cx, base, w, h of the pedestal under it), "locks" (the two locks'
    rectangles), "cabinet" (the base's rectangle)."""
    cab_y = y + h * 0.44
    cabinet = (x, cab_y, w, y + h - cab_y)
    bell = (x + w * 0.14, y, w * 0.72, cab_y - y + h * 0.02)
    cradle = (x + w / 2, cab_y - h * 0.015, w * 0.3, bell[3] * 0.78)
    locks = [(x + w * 0.1, cab_y + cabinet[3] * (0.2 + 0.19 * k), w * 0.44, cabinet[3] * 0.13)
             for k in range(2)]
    return {"bell": bell, "cradle": cradle, "locks": locks, "cabinet": cabinet}


def heart_machine(pic: Picture, x: float, y: float, w: float, h: float, lit: bool = False,
                  inside: El | None = None, body: Tone = MACHINE_STEEL, light=TOP_LEFT,
                  weight: float = LINE) -> El:
    """The machine in the rectangle, its glass bell closed over the cradle (or over `inside`,
    drawn instead of the bare cradle: the cradle with a heart on it); `lit` glows its lamps."""
    parts = machine_parts(x, y, w, h)
    cx, cy, cw, chh = parts["cabinet"]
    out = group(form(pic, rect(cx, cy, cw, chh, r=4), body, light=light, shadow=max(4, w * 0.03),
                     highlight=2, line=weight))
    out.add(rect(cx - w * 0.02, cy - h * 0.02, cw + w * 0.04, h * 0.035, r=2, fill=BRASS.base,
                 **ink(weight)))
    for lock in parts["locks"]:
        out.add(dial_lock(pic, *lock, count=6, plate=BRASS, light=light))
    # Two gauges and a row of lamps on the right of the cabinet.
    for k in range(2):
        gx, gy, gr = cx + cw * 0.76, cy + chh * (0.3 + 0.3 * k), min(cw, chh) * 0.1
        out.add(circle(gx, gy, gr, fill="#e6dfc9", **ink(weight)))
        out.add(line(gx, gy, gx + gr * 0.6, gy - gr * 0.5, stroke=INK, stroke_width=2))
        out.add(circle(gx, gy, gr * 0.15, fill=INK))
    for k in range(3):
        lx, ly = cx + cw * (0.16 + 0.14 * k), cy + chh * 0.86
        out.add(circle(lx, ly, min(cw, chh) * 0.035, fill=SODIUM.base if lit else "#5a3a22",
                       **ink(weight * 0.7)))
    for k in range(5):
        vy = cy + chh * (0.64 + 0.035 * k)
        out.add(line(cx + cw * 0.64, vy, cx + cw * 0.9, vy, stroke=INK, stroke_width=2,
                     opacity=0.7))
    bx, by, bw, bh = parts["bell"]
    if inside is not None:
        out.add(inside)
    else:
        pcx, pbase, pw, ph = parts["cradle"]
        out.add(heart_cradle(pic, pcx, pbase, pw, ph, lit=lit, light=light, weight=weight))
    # The glass bell: a dome of faint glass with a brass ring and its reflections.
    dome = (f"M{bx} {by + bh} V{by + bh * 0.34} Q{bx} {by} {bx + bw / 2} {by} "
            f"Q{bx + bw} {by} {bx + bw} {by + bh * 0.34} V{by + bh} Z")
    out.add(path(dome, fill=linear(pic, bx, 0, bx + bw, 0, [(0, GLASS.light, 0.22),
                                                             (0.5, GLASS.base, 0.08),
                                                             (1, GLASS.shadow, 0.25)])))
    out.add(path(f"M{bx + bw * 0.16} {by + bh * 0.86} V{by + bh * 0.36} Q{bx + bw * 0.18} "
                 f"{by + bh * 0.1} {bx + bw * 0.42} {by + bh * 0.06}", fill="none",
                 stroke="#ffffff", stroke_width=max(2, bw * 0.03), opacity=0.35,
                 stroke_linecap="round"))
    out.add(path(dome, fill="none", **ink(weight)))
    out.add(form(pic, rect(bx - bw * 0.04, by + bh - h * 0.03, bw * 1.08, h * 0.035, r=2), BRASS,
                 light=light, shadow=2, highlight=1, line=weight))
    out.add(form(pic, circle(bx + bw / 2, by - h * 0.012, w * 0.03), BRASS, light=light,
                 shadow=1.5, highlight=1, line=weight * 0.8))
    return out
