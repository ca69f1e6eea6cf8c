"""Things found on the third floor, drawn lying at any angle like kit.things.tools: a scraper
with its thin blade, a crumpled rag, a whiteboard eraser, a small tin sealed with wax."""
from __future__ import annotations

import math

from ..noise import blob, rng
from ..palette import BRASS, CHROME, INK, SIGNAL, Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, Picture, circle, group, line, path, rect, rotate

RAG = tone("#8c8577")
FELT = tone("#4a4f52")
ERASER_BLUE = tone("#3c6fa8")
WAX = tone("#8e2f28", shadow=0.35, light=0.22)


def _turned(light, angle: float):
    a = math.radians(-angle)
    return (light[0] * math.cos(a) - light[1] * math.sin(a),
            light[0] * math.sin(a) + light[1] * math.cos(a))


def scraper(pic: Picture, x: float, y: float, length: float, angle: float = 0,
            handle: Tone = SIGNAL, light=TOP_LEFT, weight: float = LINE) -> El:
    """A scraper lying from its handle's end at (x, y) `length` px along `angle`: a round
    grip, a brass ferrule and a wide, thin steel blade with a bevelled edge."""
    s = length / 100
    lit = _turned(light, angle)
    out = group(transform=rotate(angle, x, y))
    out.add(form(pic, rect(x, y - 7 * s, 44 * s, 14 * s, r=7 * s), handle, light=lit,
                 shadow=3 * s + 0.5, highlight=1.2, line=weight))
    out.add(form(pic, rect(x + 42 * s, y - 5.5 * s, 10 * s, 11 * s, r=1.5 * s), BRASS, light=lit,
                 shadow=1.5 * s + 0.5, highlight=1, line=weight))
    blade = (f"M{x + 52 * s} {y - 4 * s} L{x + 70 * s} {y - 16 * s} L{x + 100 * s} {y - 16 * s} "
             f"L{x + 100 * s} {y + 16 * s} L{x + 70 * s} {y + 16 * s} L{x + 52 * s} {y + 4 * s} Z")
    out.add(form(pic, path(blade), CHROME, light=lit, shadow=3 * s + 0.5, highlight=1.5,
                 line=weight))
    out.add(line(x + 94 * s, y - 15 * s, x + 94 * s, y + 15 * s, stroke=CHROME.light,
                 stroke_width=max(1, 2 * s)))
    out.add(circle(x + 6 * s, y, 2.2 * s + 0.5, fill=INK))
    return out


def rag(pic: Picture, cx: float, cy: float, w: float, h: float, cloth: Tone = RAG,
        light=TOP_LEFT, weight: float = LINE, seed: int | str = "rag") -> El:
    """A dry rag crumpled into a loose heap in the box (cx, cy) w x h: its folds and a frayed
    corner."""
    r = rng(seed)
    out = group(form(pic, path(blob(r, cx, cy, w / 2, h / 2, corners=14, rough=0.22)), cloth,
                     light=light, shadow=max(3, h * 0.12), highlight=2, line=weight))
    for k in range(4):
        fx = cx - w * 0.3 + k * w * 0.2 + r.uniform(-w * 0.04, w * 0.04)
        out.add(path(f"M{fx} {cy - h * 0.3} q{w * 0.08} {h * 0.25} {r.uniform(-w, w) * 0.05} "
                     f"{h * 0.55}", fill="none", stroke=cloth.shadow, stroke_width=max(1.2, weight * 0.7),
                     stroke_linecap="round"))
    tip = (cx + w * 0.46, cy + h * 0.2)
    out.add(form(pic, path(f"M{tip[0] - w * 0.12} {tip[1] - h * 0.1} l{w * 0.16} {h * 0.18} "
                           f"l{-w * 0.1} {h * 0.08} Z"), cloth, light=light, shadow=2, highlight=1,
                 line=weight * 0.8))
    return out


def tin(pic: Picture, x: float, y: float, w: float, h: float, metal: Tone = CHROME,
        light=TOP_LEFT, weight: float = LINE) -> El:
    """A small round tin standing in the box (x, y, w, h), seen from a little above: its lid's
    rim run round with a bead of dark red sealing wax, its body dented."""
    top_h = h * 0.34
    out = group(form(pic, path(f"M{x} {y + top_h / 2} V{y + h - top_h / 2} A{w / 2} {top_h / 2} 0 0 0 "
                               f"{x + w} {y + h - top_h / 2} V{y + top_h / 2} Z"), metal,
                     light=light, shadow=max(3, w * 0.08), highlight=2, line=weight))
    out.add(form(pic, El("ellipse", cx=x + w / 2, cy=y + top_h / 2 + h * 0.05, rx=w / 2 + 1,
                         ry=top_h / 2), WAX, light=light, shadow=2, highlight=1.5, line=weight))
    out.add(form(pic, El("ellipse", cx=x + w / 2, cy=y + top_h / 2, rx=w / 2 - w * 0.05,
                         ry=top_h / 2 - h * 0.03), metal, light=light, shadow=2, highlight=1.5,
                 line=weight))
    r = rng("wax")
    for k in range(5):
        dx = x + w * (0.08 + k * 0.2)
        out.add(path(f"M{dx} {y + top_h * 0.7 + h * 0.05} q{w * 0.02} {h * r.uniform(0.08, 0.2)} "
                     f"{w * 0.04} 0", fill=WAX.base, stroke=INK, stroke_width=weight * 0.6))
    out.add(rect(x + w * 0.62, y + top_h * 0.9, w * 0.08, h - top_h * 1.2, r=w * 0.04,
                 fill="#ffffff", opacity=0.25))
    return out


def eraser(pic: Picture, x: float, y: float, w: float, h: float, light=TOP_LEFT,
           weight: float = LINE) -> El:
    """A whiteboard eraser in the box (x, y, w, h), seen from the side: the grey felt, its
    block and a grip along the top."""
    out = group(form(pic, rect(x, y + h * 0.62, w, h * 0.38, r=h * 0.06), FELT, light=light,
                     shadow=max(2, h * 0.08), highlight=1, line=weight))
    out.add(form(pic, rect(x + w * 0.02, y + h * 0.22, w * 0.96, h * 0.44, r=h * 0.1),
                 ERASER_BLUE, light=light, shadow=max(2, h * 0.1), highlight=1.5, line=weight))
    out.add(form(pic, path(f"M{x + w * 0.15} {y + h * 0.24} Q{x + w * 0.5} {y - h * 0.1} "
                           f"{x + w * 0.85} {y + h * 0.24} Z"), ERASER_BLUE, light=light,
                 shadow=2, highlight=1.5, line=weight))
    for k in range(5):
        fx = x + w * (0.1 + k * 0.2)
        out.add(line(fx, y + h * 0.72, fx + w * 0.06, y + h * 0.95, stroke=INK,
                     stroke_width=max(1, weight * 0.5), opacity=0.35))
    return out
