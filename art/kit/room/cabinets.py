"""Drawer fronts, glazed doors and the cabinets they sit in."""
from __future__ import annotations

from ..noise import rng
from ..paint import linear
from ..palette import CHROME, ENAMEL, INK, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, path, polygon, rect
from ..things.glassware import bottle, jar, vial


def drawer_front(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone = ENAMEL,
                 handle: str = "pull", keyhole: bool = False, label: bool = True,
                 light=TOP_LEFT) -> El:
    """One drawer front: `handle` "pull" (a bar), "cup" (a recessed cup) or "knob"; an empty
    label holder (no text) and a keyhole if asked."""
    out = group(form(pic, rect(x, y, w, h, r=3), tone, light=light, shadow=max(3, h * 0.08),
                     highlight=2))
    cx = x + w / 2
    hy = y + h * (0.58 if label else 0.5)
    if handle == "pull":
        hw = min(w * 0.36, 110)
        out.add(form(pic, rect(cx - hw / 2, hy - 5, hw, 10, r=5), CHROME, light=light, shadow=3,
                     highlight=2, line=LINE_FINE))
        for side in (-1, 1):
            out.add(rect(cx + side * hw / 2 - 5, hy - 9, 10, 14, r=2, fill=CHROME.shadow,
                         **ink(LINE_FINE)))
    elif handle == "cup":
        hw = min(w * 0.3, 90)
        d = f"M{cx - hw / 2} {hy - 8} h{hw} q0 16 -{hw / 2} 16 q-{hw / 2} 0 -{hw / 2} -16 Z"
        out.add(path(d, fill=INK, opacity=0.75))
        out.add(path(d, fill="none", **ink(LINE_FINE)))
        out.add(path(f"M{cx - hw / 2 + 4} {hy - 8} h{hw - 8}", stroke=CHROME.light,
                     stroke_width=2))
    elif handle == "knob":
        out.add(form(pic, circle(cx, hy, min(h * 0.14, 12)), CHROME, light=light, shadow=3,
                     highlight=2, line=LINE_FINE))
    else:
        raise ValueError(f"drawer handle is 'pull', 'cup' or 'knob', not {handle!r}")
    if label:
        lw, lh = min(w * 0.3, 80), min(h * 0.16, 22)
        out.add(rect(cx - lw / 2, y + h * 0.2, lw, lh, r=2, fill=CHROME.shadow, **ink(LINE_FINE)))
        out.add(rect(cx - lw / 2 + 3, y + h * 0.2 + 3, lw - 6, lh - 6, fill=tone.light,
                     opacity=0.7))
    if keyhole:
        kx, ky = x + w * 0.85, y + h * 0.5
        out.add(circle(kx, ky, 6, fill=CHROME.base, **ink(LINE_FINE)))
        out.add(path(f"M{kx} {ky - 3} l-1.6 6 h3.2 Z", fill=INK))
    return out


def drawer_open(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone = ENAMEL,
                handle: str = "pull", pull: float = 0.35, light=TOP_LEFT) -> El:
    """The drawer of `drawer_front(x, y, w, h)` pulled out toward the viewer: its dark inside
    shows above a front that sits lower and a little larger. The whole stays in the rectangle
    grown by `pull` x h at the bottom and 6 % at each side, so size the picture for that."""
    grow = w * 0.06
    fy = y + h * pull
    inside = group(
        rect(x, y, w, h, fill=INK),
        path(f"M{x} {y} L{x - grow} {fy} H{x + w + grow} L{x + w} {y} Z",
             fill=linear(pic, 0, y, 0, fy, [(0, INK), (1, tone.shadow)])),
        path(f"M{x} {y} L{x - grow} {fy}", fill="none", **ink()),
        path(f"M{x + w} {y} L{x + w + grow} {fy}", fill="none", **ink()))
    return group(inside, drawer_front(pic, x - grow, fy, w + 2 * grow, h * 1.04, tone, handle,
                                      label=False, light=light))


def cabinet(pic: Picture, x: float, y: float, w: float, h: float, rows: int = 3,
            tone: Tone = ENAMEL, top: float = 18, handle: str = "pull", plinth: float = 24,
            light=TOP_LEFT) -> El:
    """A chest of `rows` drawers standing on the floor, seen from just above (its top shows
    `top` px deep)."""
    out = group()
    out.add(path(f"M{x} {y + top} L{x + 10} {y} H{x + w - 10} L{x + w} {y + top} Z",
                 fill=tone.light, **ink()))
    out.add(form(pic, rect(x, y + top, w, h - top), tone, light=light, shadow=8, highlight=3))
    out.add(rect(x + 6, y + h - plinth, w - 12, plinth - 4, fill=INK, opacity=0.8))
    gap = 8
    inner_y, inner_h = y + top + gap, h - top - plinth - gap
    row_h = (inner_h - gap * (rows - 1)) / rows
    for k in range(rows):
        out.add(drawer_front(pic, x + gap, inner_y + k * (row_h + gap), w - 2 * gap, row_h, tone,
                             handle, light=light))
    return out


def glass_doors(pic: Picture, x: float, y: float, w: float, h: float, shelves: int = 2,
                tone: Tone = ENAMEL, seed: int | str = 1, light=TOP_LEFT) -> El:
    """A pair of glazed doors in the rectangle with the cabinet's dark inside behind them:
    shelves of bottles, jars and vials, dusty glass with a streak of reflection."""
    r = rng(seed)
    out = group(rect(x, y, w, h, fill=INK))
    out.add(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h,
                                         [(0, tone.shadow, 0.25), (1, tone.shadow, 0.1)])))
    step = h / (shelves + 1)
    for k in range(1, shelves + 2):
        sy = y + step * k - 6
        if k <= shelves:
            out.add(rect(x + 2, sy, w - 4, 5, fill=tone.shadow, **ink(LINE_FINE * 0.6)))
        cx = x + 8
        while cx < x + w - 18:
            kind = r.random()
            if kind < 0.35:
                bw, bh = r.uniform(12, 18), r.uniform(30, step * 0.7)
                out.add(bottle(pic, cx, sy - bh, bw, bh, liquid=r.choice(
                    ["#6f5a3a", "#5d7467", None]), level=r.uniform(0.2, 0.7), line=1.2))
            elif kind < 0.6:
                bw, bh = r.uniform(20, 30), r.uniform(22, step * 0.55)
                out.add(jar(pic, cx, sy - bh, bw, bh, line=1.4))
            else:
                bw, bh = r.uniform(7, 10), r.uniform(16, 24)
                out.add(vial(pic, cx, sy - bh, bw, bh, label=None, line=1))
            cx += bw + r.uniform(3, 9)
    # Two glazed leaves in their frames, the glass dusty, a streak of the light across it.
    leaf_w = w / 2
    for k in range(2):
        lx = x + k * leaf_w
        out.add(rect(lx, y, leaf_w, h, fill=tone.light, opacity=0.08))
        out.add(polygon([(lx + leaf_w * 0.15, y + h), (lx + leaf_w * 0.55, y),
                         (lx + leaf_w * 0.75, y), (lx + leaf_w * 0.35, y + h)],
                        fill="#ffffff", opacity=0.06))
        out.add(rect(lx, y, leaf_w, h, fill="none", stroke=tone.base, stroke_width=7))
        out.add(rect(lx - 3.5, y - 3.5, leaf_w + 7, h + 7, fill="none", **ink(LINE_FINE)))
        out.add(rect(lx + 3.5, y + 3.5, leaf_w - 7, h - 7, fill="none", **ink(LINE_FINE * 0.8)))
    for hx in (x + leaf_w - 9, x + leaf_w + 5):
        out.add(form(pic, rect(hx, y + h * 0.45, 4, h * 0.12, r=2), CHROME, light=light,
                     shadow=1.5, highlight=1, line=LINE_FINE * 0.8))
    return out
