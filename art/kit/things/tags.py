"""Tags and boards that carry writing: a manila tag on its string, a clipboard. The writing
itself is never drawn as words: clues go on them as shapes (arrows, dice, kit.glyphs)."""
from __future__ import annotations

from ..palette import BRASS, CARDBOARD, CHROME, INK, PAPER, Tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, group, path, rect, rotate


def tag(pic: Picture, x: float, y: float, w: float, h: float, paper: Tone = PAPER,
        angle: float = 0, string: tuple[float, float] | None = None,
        string_colour: str = "#d6d0bd", light=TOP_LEFT, weight: float = LINE) -> El:
    """A shipping tag in the rectangle, its clipped end at the top with a reinforced hole,
    turned by `angle` about the hole; `string` is where its string goes (a point), drawn as
    a loose curve from the hole."""
    cut = w * 0.22
    hole = (x + w / 2, y + cut * 0.95)
    d = (PathData().M(x + cut, y).H(x + w - cut).L(x + w, y + cut).V(y + h - 4)
         .Q(x + w, y + h, x + w - 4, y + h).H(x + 4).Q(x, y + h, x, y + h - 4).V(y + cut).Z())
    body = group(form(pic, path(d), paper, light=light, shadow=max(2, w * 0.03), highlight=1.5,
                      line=weight),
                 transform=rotate(angle, *hole) if angle else None)
    body.add(circle(hole[0], hole[1], cut * 0.55, fill=paper.shadow, **ink(weight * 0.6)))
    body.add(circle(hole[0], hole[1], cut * 0.26, fill=INK))
    out = group()
    if string:
        sx, sy = string
        mid = ((hole[0] + sx) / 2 + (sy - hole[1]) * 0.15, (hole[1] + sy) / 2)
        out.add(path(f"M{hole[0]} {hole[1]} Q{mid[0]} {mid[1]} {sx} {sy}", fill="none",
                     stroke=INK, stroke_width=weight + 2, stroke_linecap="round"))
        out.add(path(f"M{hole[0]} {hole[1]} Q{mid[0]} {mid[1]} {sx} {sy}", fill="none",
                     stroke=string_colour, stroke_width=2, stroke_linecap="round"))
    out.add(body)
    return out


def tag_area(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The part of a tag(x, y, w, h) below its hole, where its writing goes."""
    cut = w * 0.22
    top = y + cut * 1.9
    return x + w * 0.08, top, w * 0.84, y + h - top - h * 0.05


def clipboard(pic: Picture, x: float, y: float, w: float, h: float, board: Tone = CARDBOARD,
              clip: Tone = CHROME, paper: Tone | None = PAPER, light=TOP_LEFT,
              weight: float = LINE) -> El:
    """A clipboard in the rectangle: the hardboard, a sheet of paper under the steel clip
    (None: no paper), the clip's hanging hole. The paper's area is clipboard_paper(...)."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.04), board, light=light,
                     shadow=max(3, w * 0.025), highlight=2, line=weight))
    if paper is not None:
        px, py, pw, ph = clipboard_paper(x, y, w, h)
        out.add(form(pic, rect(px, py, pw, ph), paper, light=light, shadow=max(2, w * 0.015),
                     highlight=1.5, line=weight * 0.7))
    cw, ch = w * 0.42, h * 0.09
    cx = x + (w - cw) / 2
    out.add(form(pic, path(PathData().M(cx, y + ch).L(cx + cw * 0.1, y + ch * 0.2)
                           .H(cx + cw * 0.9).L(cx + cw, y + ch).Z()), clip, light=light,
                 shadow=2, highlight=1.5, line=weight))
    out.add(form(pic, rect(cx - cw * 0.06, y + ch * 0.85, cw * 1.12, ch * 0.6, r=ch * 0.2), clip,
                 light=light, shadow=2, highlight=1.5, line=weight))
    out.add(circle(x + w / 2, y + ch * 0.55, ch * 0.18, fill=INK))
    out.add(circle(x + w * 0.5 - cw * 0.38, y + ch * 1.15, ch * 0.12, fill=BRASS.shadow))
    out.add(circle(x + w * 0.5 + cw * 0.38, y + ch * 1.15, ch * 0.12, fill=BRASS.shadow))
    return out


def clipboard_paper(x: float, y: float, w: float, h: float) -> tuple[float, float, float, float]:
    """The sheet's rectangle on a clipboard(x, y, w, h)."""
    return x + w * 0.07, y + h * 0.06, w * 0.86, h * 0.9
