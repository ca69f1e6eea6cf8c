"""A thick candle burnt down to a stub, runs of wax down its side, something of metal sunk
in its wax that catches the light."""
from __future__ import annotations

from ..filters import blur
from ..noise import rng
from ..palette import BRASS, INK, Tone, tone
from ..style import LINE, TOP_LEFT, form
from ..svg import El, PathData, Picture, circle, ellipse, group, path, rect
from .tools import glint

WAX = tone("#d3cab0", shadow=0.3)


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
    # The metal inside, dimmed by the wax over it.
    mx, my = cx + w * 0.1, bottom - h * 0.16
    out.add(group(circle(mx, my, w * 0.1, fill="none", stroke=metal.base,
                         stroke_width=max(2, w * 0.045)),
                  rect(mx + w * 0.09, my - w * 0.022, w * 0.2, w * 0.044, fill=metal.base),
                  opacity=0.5, filter=blur(pic, max(0.6, w * 0.006))))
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
    # Its glint over the runs, so the metal catches the eye at any size.
    out.add(glint(mx - w * 0.07, my - w * 0.07, max(9, w * 0.16)))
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
