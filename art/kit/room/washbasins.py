"""A restroom's washbasin on its wall, drawn straight on at any size: the mirror over it (old,
clouded, cracked), the wall tap with its cross-head and spout, the basin seen from a little
above with its crack and plughole, the trap and pipes under it going into the wall."""
from __future__ import annotations

from ..filters import blur
from ..noise import crack, rng
from ..paint import linear, radial
from ..palette import CHROME, GLASS, INK, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, ellipse, group, line, path, polyline, rect

PORCELAIN = tone("#b9c0bb")
BRASS_TAP = tone("#9c8a5c")


def mirror(pic: Picture, x: float, y: float, w: float, h: float, frame: Tone = CHROME,
           seed: int | str = 1, light=TOP_LEFT, weight: float = LINE) -> El:
    """An old mirror in its thin frame: silvering gone dark and patchy at the edges, a crack
    across one corner, the room's dim reflection (no face in it)."""
    r = rng(seed)
    out = group(form(pic, rect(x, y, w, h, r=max(2, w * 0.015)), frame, light=light,
                     shadow=max(2, w * 0.02), highlight=1, line=weight))
    m = max(4, w * 0.035)
    gx, gy, gw, gh = x + m, y + m, w - 2 * m, h - 2 * m
    out.add(rect(gx, gy, gw, gh, fill=linear(pic, gx, gy, gx + gw * 0.6, gy + gh,
                                             [(0, mix(GLASS.light, "#ffffff", 0.1)),
                                              (0.5, GLASS.shadow), (1, mix(GLASS.shadow, INK,
                                                                            0.5))])))
    # The room behind the viewer, dim in the glass: a doorway's edge, the tube's streak.
    out.add(rect(gx + gw * 0.62, gy + gh * 0.25, gw * 0.2, gh * 0.75, fill=INK, opacity=0.35))
    out.add(rect(gx, gy, gw, gh, fill=radial(pic, gx + gw / 2, gy + gh / 2, max(gw, gh) * 0.7,
                                             [(0.55, INK, 0), (1, INK, 0.55)])))
    for _ in range(6):
        sx, sy = gx + r.uniform(0, gw), gy + r.choice((r.uniform(0, gh * 0.12),
                                                       r.uniform(gh * 0.88, gh)))
        out.add(ellipse(sx, sy, gw * r.uniform(0.03, 0.08), gh * r.uniform(0.02, 0.05),
                        fill="#2b2f2c", opacity=0.5, filter=blur(pic, 2)))
    out.add(path(f"M{gx + gw * 0.08} {gy + gh * 0.95} L{gx + gw * 0.42} {gy + gh * 0.1}",
                 stroke="#ffffff", stroke_width=gw * 0.06, opacity=0.07))
    pts = crack(r, gx + gw * 0.78, gy, gh * 0.7, 115, steps=6)
    out.add(polyline(pts, fill="none", stroke="#e9eeea", stroke_width=max(1, weight * 0.5),
                     opacity=0.6))
    out.add(rect(gx, gy, gw, gh, fill="none", **ink(max(1, weight * 0.6))))
    return out


def wall_tap(pic: Picture, cx: float, cy: float, size: float, metal: Tone = BRASS_TAP,
             light=TOP_LEFT, weight: float = LINE) -> El:
    """An old wall tap centred on (cx, cy), `size` across its cross-head: the wall plate, the
    body with the cross-head on top and the spout curving down toward the basin."""
    s = size
    out = group(form(pic, ellipse(cx, cy + s * 0.55, s * 0.28, s * 0.14), metal, light=light,
                     shadow=max(1.5, s * 0.05), highlight=1, line=weight))
    out.add(form(pic, rect(cx - s * 0.12, cy + s * 0.05, s * 0.24, s * 0.5, r=s * 0.06), metal,
                 light=light, shadow=max(1.5, s * 0.05), highlight=1, line=weight))
    spout = (PathData().M(cx - s * 0.08, cy + s * 0.5).L(cx - s * 0.08, cy + s * 0.82)
             .Q(cx - s * 0.08, cy + s * 0.92, cx, cy + s * 0.95)
             .Q(cx + s * 0.08, cy + s * 0.92, cx + s * 0.08, cy + s * 0.82)
             .L(cx + s * 0.08, cy + s * 0.5).Z())
    out.add(form(pic, path(spout), metal, light=light, shadow=max(1, s * 0.04), highlight=1,
                 line=weight))
    out.add(ellipse(cx, cy + s * 0.94, s * 0.05, s * 0.02, fill=INK))
    out.add(cross_head(pic, cx, cy, s, metal, light, weight))
    return out


def cross_head(pic: Picture, cx: float, cy: float, size: float, metal: Tone = BRASS_TAP,
               light=TOP_LEFT, weight: float = LINE) -> El:
    """The tap's cross-head handle: four arms with round ends and a white cap in the middle."""
    s = size
    out = group()
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ex, ey = cx + dx * s * 0.42, cy + dy * s * 0.2
        out.add(line(cx, cy, ex, ey, stroke=INK, stroke_width=s * 0.11 + weight * 2,
                     stroke_linecap="round"))
        out.add(line(cx, cy, ex, ey, stroke=metal.base, stroke_width=s * 0.11,
                     stroke_linecap="round"))
        out.add(form(pic, circle(ex, ey, s * 0.08), metal, light=light,
                     shadow=max(1, s * 0.03), highlight=1, line=weight))
    out.add(form(pic, circle(cx, cy, s * 0.12), metal, light=light, shadow=max(1, s * 0.03),
                 highlight=1, line=weight))
    out.add(circle(cx, cy, s * 0.06, fill="#e6e2d4", **ink(max(0.8, weight * 0.5))))
    return out


def basin(pic: Picture, x: float, y: float, w: float, h: float, top: float,
          body: Tone = PORCELAIN, seed: int | str = 1, light=TOP_LEFT,
          weight: float = LINE) -> El:
    """A wall-hung basin whose front is (x, y, w, h), its rim seen `top` px deep from above:
    the bowl's dark inside with the plughole, a crack running down the front."""
    r = rng(seed)
    front = (PathData().M(x, y).L(x + w, y).L(x + w - w * 0.04, y + h * 0.6)
             .Q(x + w * 0.9, y + h, x + w / 2, y + h).Q(x + w * 0.1, y + h, x + w * 0.04,
                                                         y + h * 0.6).Z())
    out = group(form(pic, path(front), body, light=light, shadow=max(3, h * 0.12),
                     highlight=max(1.5, h * 0.04), line=weight))
    rim = (PathData().M(x, y).L(x + w * 0.05, y - top).L(x + w * 0.95, y - top).L(x + w, y).Z())
    out.add(form(pic, path(rim), body, light=light, shadow=max(2, top * 0.08),
                 highlight=1.5, line=weight))
    bx, by, bw, bh = x + w * 0.12, y - top * 0.86, w * 0.76, top * 0.74
    out.add(ellipse(bx + bw / 2, by + bh / 2, bw / 2, bh / 2,
                    fill=linear(pic, 0, by, 0, by + bh, [(0, mix(body.shadow, INK, 0.35)),
                                                         (1, body.base)]),
                    **ink(max(1, weight * 0.8))))
    out.add(ellipse(bx + bw / 2, by + bh * 0.62, bw * 0.05, bh * 0.07, fill=INK,
                    stroke=CHROME.shadow, stroke_width=max(1, weight * 0.5)))
    pts = crack(r, x + w * 0.3, y, h * 0.9, 80, steps=5)
    out.add(polyline(pts, fill="none", stroke=INK, stroke_width=max(1, weight * 0.5),
                     opacity=0.7))
    out.add(polyline(pts, fill="none", stroke=body.light, stroke_width=max(0.8, weight * 0.3),
                     opacity=0.6, transform="translate(1 1)"))
    return out


def sink_pipes(pic: Picture, cx: float, top: float, wall_y: float, size: float,
               metal: Tone = CHROME, light=TOP_LEFT, weight: float = LINE) -> El:
    """The waste under a basin: from its plughole at (cx, top) down into a U trap and back
    into the wall at wall_y, and the supply pipe beside it; `size` is the pipes' scale."""
    s = size
    trap = (PathData().M(cx, top).L(cx, wall_y + s * 0.2)
            .Q(cx, wall_y + s * 0.55, cx + s * 0.3, wall_y + s * 0.55)
            .Q(cx + s * 0.6, wall_y + s * 0.55, cx + s * 0.6, wall_y + s * 0.2)
            .L(cx + s * 0.6, wall_y).L(cx + s * 1.6, wall_y))
    width = s * 0.2
    out = group(path(trap, fill="none", stroke=INK, stroke_width=width + weight * 2,
                     stroke_linejoin="round"))
    out.add(path(trap, fill="none", stroke=metal.shadow, stroke_width=width,
                 stroke_linejoin="round"))
    out.add(path(trap, fill="none", stroke=metal.base, stroke_width=width * 0.45,
                 stroke_linejoin="round", transform=f"translate({-width * 0.15} {-width * 0.1})"))
    feed = PathData().M(cx - s * 0.55, top - s * 0.2).L(cx - s * 0.55, wall_y + s * 0.1).L(
        cx - s * 1.3, wall_y + s * 0.1)
    out.add(path(feed, fill="none", stroke=INK, stroke_width=width * 0.55 + weight * 2,
                 stroke_linejoin="round"))
    out.add(path(feed, fill="none", stroke=mix(metal.shadow, "#6b4a33", 0.4),
                 stroke_width=width * 0.55, stroke_linejoin="round"))
    for px in (cx + s * 1.6, cx - s * 1.3):
        out.add(form(pic, ellipse(px, wall_y + (0 if px > cx else s * 0.1), s * 0.12, s * 0.16),
                     metal, light=light, shadow=1.5, highlight=1, line=LINE_FINE))
    return out


def water_stream(pic: Picture, x: float, top: float, bottom: float, width: float) -> El:
    """Water running from a spout at (x, top) into the basin at `bottom`, a splash there."""
    body = (PathData().M(x - width / 2, top).Q(x - width * 0.35, (top + bottom) / 2,
                                               x - width * 0.3, bottom)
            .L(x + width * 0.3, bottom).Q(x + width * 0.35, (top + bottom) / 2, x + width / 2, top)
            .Z())
    out = group(path(body, fill=linear(pic, x - width / 2, 0, x + width / 2, 0,
                                       [(0, "#9fb8bd", 0.75), (0.4, "#e2ecea", 0.9),
                                        (1, "#7f9ba3", 0.7)])))
    out.add(line(x - width * 0.1, top + 2, x - width * 0.06, bottom - 2, stroke="#ffffff",
                 stroke_width=max(1, width * 0.12), opacity=0.7))
    out.add(ellipse(x, bottom, width * 1.6, width * 0.35, fill="#dfe9e7", opacity=0.5,
                    filter=blur(pic, max(1, width * 0.15))))
    return out

