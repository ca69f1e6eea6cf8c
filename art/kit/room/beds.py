"""Gurneys and beds, and the dead lying under their sheets: soft shapes, never a face."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, SHEET, Tone
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, PathData, circle, group, line, path, polygon, rect


def gurney(pic: Picture, x: float, y: float, w: float, h: float, frame: Tone = CHROME,
           mattress: Tone | None = SHEET, top: float = 26, light=TOP_LEFT) -> El:
    """A wheeled stretcher seen from its long side, filling the rectangle; y is the top of its
    lying surface (draw a body or a sheet from there). `mattress` None leaves the bare steel."""
    deck_h = 16
    leg_top = y + top + deck_h
    wheel_r = min(14, h * 0.06)
    out = group()
    surface = mattress or frame
    out.add(polygon([(x + 6, y + top), (x + 26, y), (x + w - 26, y), (x + w - 6, y + top)],
                    fill=surface.light, **ink()))
    out.add(form(pic, rect(x, y + top, w, deck_h), surface, light=light, shadow=5, highlight=2))
    # Legs in an X under each end, a bar between them, castors.
    foot_y = y + h - wheel_r * 2
    for lx in (x + w * 0.14, x + w * 0.86):
        out.add(line(lx - w * 0.06, leg_top, lx + w * 0.06, foot_y, stroke=frame.shadow,
                     stroke_width=7, stroke_linecap="round"))
        out.add(line(lx + w * 0.06, leg_top, lx - w * 0.06, foot_y, stroke=frame.base,
                     stroke_width=7, stroke_linecap="round"))
        for wx in (lx - w * 0.06, lx + w * 0.06):
            out.add(form(pic, circle(wx, y + h - wheel_r, wheel_r), frame, light=light, shadow=3,
                         highlight=2, line=LINE_FINE))
            out.add(circle(wx, y + h - wheel_r, wheel_r * 0.35, fill=INK))
    out.add(line(x + w * 0.14, (leg_top + foot_y) / 2, x + w * 0.86, (leg_top + foot_y) / 2,
                 stroke=frame.shadow, stroke_width=6))
    out.add(rect(x - 4, y + top + 2, w + 8, 6, r=3, fill=frame.base, **ink(LINE_FINE)))
    return out


def body_under_sheet(pic: Picture, x: float, y: float, w: float, drape: float = 60,
                     sheet: Tone = SHEET, head: str = "left", light=TOP_LEFT) -> El:
    """A body lying under a sheet on a surface whose top edge runs from (x, y) to (x + w, y):
    the rise of the head, the shoulders, the hands folded, the knees and the feet standing up
    to w x 0.16 above the surface, and the sheet hanging `drape` px down its front in soft
    folds. Nothing shows but cloth. It covers x .. x + w, y - w x 0.16 .. y + drape."""
    base = y
    rise = w * 0.16
    h = rise + drape

    def px(t: float) -> float:           # 0..1 from the head to the feet
        return x + w * (t if head == "left" else 1 - t)

    # The top line of the cloth, head to feet, in shares of `rise`.
    profile = [(0.0, 0.1), (0.015, 0.5), (0.04, 0.78), (0.075, 0.86), (0.11, 0.74),
               (0.14, 0.5), (0.17, 0.62), (0.22, 0.86), (0.3, 0.9), (0.38, 0.88), (0.44, 0.95),
               (0.5, 0.82), (0.58, 0.72), (0.66, 0.62), (0.73, 0.66), (0.82, 0.52), (0.9, 0.5),
               (0.93, 0.78), (0.95, 1.0), (0.97, 0.9), (0.99, 0.4), (1.0, 0.1)]
    d = PathData().M(px(0), base)
    prev = (px(0), base - rise * profile[0][1])
    d.L(*prev)
    for t, k in profile[1:]:
        point = (px(t), base - rise * k)
        mid = ((prev[0] + point[0]) / 2, (prev[1] + point[1]) / 2)
        d.Q(prev[0], prev[1], *mid)
        prev = point
    d.L(*prev).L(px(1), base)
    # The hanging part, its hem waving.
    hem = y + drape
    d.L(px(1.0) + (6 if head == "left" else -6), hem - 6)
    folds = 9
    for k in range(folds, 0, -1):
        t0 = k / folds
        t1 = (k - 1) / folds
        d.Q(px((t0 + t1) / 2), hem + (6 if k % 2 else -4), px(t1), hem - (2 if k % 2 else 6))
    d.Z()
    out = group(form(pic, path(d), sheet, light=light, shadow=h * 0.08, highlight=3))
    # Soft folds: the cloth sags between the body's high points and falls in pleats.
    fold = dict(fill="none", stroke=sheet.shadow, stroke_width=3, stroke_linecap="round",
                opacity=0.8)
    for t in (0.12, 0.5, 0.72, 0.9):
        out.add(path(f"M{px(t)} {base - rise * 0.2} q{w * 0.02} {rise * 0.2} 0 {rise * 0.35}",
                     **fold))
    for k in range(1, folds):
        fx = px(k / folds)
        out.add(path(f"M{fx} {base + 6} q{-6 if k % 2 else 6} {(hem - base) * 0.5} 0 "
                     f"{hem - base - 14}", **fold))
    out.add(path(f"M{px(0.02)} {base + 2} H{px(0.98)}", fill="none", stroke=INK,
                 stroke_width=1.5, opacity=0.45))
    out.add(rect(px(0) if head == "left" else px(1), base - rise * 0.3, w, rise * 0.3,
                 fill=linear(pic, 0, base - rise * 0.3, 0, base,
                             [(0, sheet.base, 0), (1, sheet.shadow, 0.25)])))
    return out
