"""What a cleaning cupboard holds: a tin bucket, empty or full to the brim, and a wire coat
hanger. Both stand (or hang) in their box seen from a little above."""
from __future__ import annotations

from ..paint import vertical
from ..palette import CHROME, INK, TUBE_LIGHT, Tone, mix, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, ellipse, group, line, path, rect, rotate
from .tools import _turned_light, rod

ZINC = tone("#8d979b")
WATER = tone("#4f6f78", shadow=0.45, light=0.35)
GRIP_WOOD = tone("#6b5038")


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


def hanger_crown(cx: float, cy: float, w: float) -> tuple[float, float]:
    """The top of the hook of an unturned `wire_hanger` `w` px wide with its neck at (cx, cy):
    where the peg it hangs on ends."""
    return cx + w * 0.09, cy - w * 0.24
