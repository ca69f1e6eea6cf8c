"""Roller shutters closing a corridor: the housing box above the opening, the guide rails down
its sides, and the curtain of slats let down between them, seen straight on."""
from __future__ import annotations

from ..noise import blob, rng
from ..paint import linear
from ..palette import CHROME, INK, RUST, STEEL, Tone, mix
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, path, rect

RAIL = 0.06          # each guide rail's width, as a share of the opening's


def shutter_frame(pic: Picture, x: float, y: float, w: float, h: float, box: float,
                  metal: Tone = STEEL, light=TOP_LEFT) -> El:
    """The housing box (`box` px tall, above y) and the two guide rails of an opening
    (x, y, w, h): what stays in sight with the shutter rolled up."""
    rail = w * RAIL
    out = group()
    for rx in (x - rail * 0.6, x + w - rail * 0.4):
        out.add(form(pic, rect(rx, y - 2, rail, h + 2), metal, light=light, shadow=3,
                     highlight=1.5))
        out.add(rect(rx + rail * 0.35, y, rail * 0.3, h, fill=INK, opacity=0.7))
    out.add(form(pic, rect(x - rail, y - box, w + 2 * rail, box, r=2), metal, light=light,
                 shadow=max(3, box * 0.2), highlight=2))
    out.add(line(x - rail + 4, y - box * 0.45, x + w + rail - 4, y - box * 0.45,
                 stroke=metal.shadow, stroke_width=2))
    for bx in (x - rail * 0.4, x + w + rail * 0.4):
        out.add(circle(bx, y - box * 0.5, max(1.5, box * 0.08), fill=metal.light,
                       **ink(LINE_FINE * 0.6)))
    return out


def corridor_shutter(pic: Picture, x: float, y: float, w: float, h: float,
                   slat: float = 14, metal: Tone = STEEL, rust: float = 0.4,
                   seed: int | str = 1, light=TOP_LEFT) -> El:
    """The curtain let down over the opening (x, y, w, h) between its rails: ribbed slats,
    darker toward the floor, a bottom bar with its lock and two lifting handles, rust
    running from the joints."""
    r = rng(seed)
    out = group(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h,
                                             [(0, metal.base), (0.7, metal.shadow),
                                              (1, mix(metal.shadow, INK, 0.45))])))
    rows = max(1, round((h - slat) / slat))
    step = (h - slat * 1.4) / rows
    for k in range(rows + 1):
        sy = y + k * step
        out.add(rect(x, sy, w, step * 0.22, fill=metal.light, opacity=0.32))
        out.add(line(x, sy + step - 0.8, x + w, sy + step - 0.8, stroke=INK,
                     stroke_width=1.6, opacity=0.55))
    for _ in range(round(rust * 10)):
        rx = x + r.uniform(0.05, 0.95) * w
        ry = y + r.uniform(0.05, 0.85) * h
        length = r.uniform(8, 40)
        out.add(path(f"M{rx} {ry} q{r.uniform(-2, 2)} {length * 0.6} {r.uniform(-1, 1)} "
                     f"{length}", fill="none", stroke=RUST.base, stroke_width=r.uniform(1.5, 3),
                     opacity=0.45, stroke_linecap="round"))
        out.add(path(blob(r, rx, ry, r.uniform(2, 5), r.uniform(1.5, 3)), fill=RUST.shadow,
                     opacity=0.6))
    bar_h = slat * 1.4
    by = y + h - bar_h
    out.add(form(pic, rect(x, by, w, bar_h), CHROME, light=light, shadow=3, highlight=1.5,
                 line=LINE_FINE))
    for hx in (x + w * 0.22, x + w * 0.78):
        out.add(path(f"M{hx - w * 0.05} {by + bar_h * 0.3} v{-bar_h * 0.5} h{w * 0.1} "
                     f"v{bar_h * 0.5}", fill="none", stroke=INK, stroke_width=bar_h * 0.32,
                     stroke_linejoin="round"))
        out.add(path(f"M{hx - w * 0.05} {by + bar_h * 0.3} v{-bar_h * 0.5} h{w * 0.1} "
                     f"v{bar_h * 0.5}", fill="none", stroke=CHROME.base,
                     stroke_width=bar_h * 0.16, stroke_linejoin="round"))
    lx = x + w / 2
    out.add(form(pic, rect(lx - bar_h * 0.5, by + bar_h * 0.12, bar_h, bar_h * 0.76, r=2),
                 CHROME, light=light, shadow=2, highlight=1, line=LINE_FINE))
    out.add(circle(lx, by + bar_h * 0.5, bar_h * 0.16, fill=INK))
    out.add(rect(x + LINE / 2, y + LINE / 2, w - LINE, h - LINE, fill="none", **ink(LINE)))
    return out

