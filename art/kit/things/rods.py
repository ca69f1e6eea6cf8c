"""A telescopic rod, pushed together or drawn out, and the same rod with a hanger's wire
twisted round its tip and bent into a hook (the makeshift hook rod). It lies from (x, y) along
`angle` like kit.things.tools: drawn level and turned, the light turned back with it."""
from __future__ import annotations

from ..palette import CHROME, RUBBER, STEEL, Tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, circle, group, line, rect, rotate
from .tools import _turned_light, rod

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
