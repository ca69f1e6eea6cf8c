"""Glass: medicine vials, bottles and specimen jars, standing upright, with a blank label band
(a label's words are never drawn) and what they hold showing through."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, GLASS, INK, PAPER, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, group, path, rect


def vial(pic: Picture, x: float, y: float, w: float, h: float, liquid: str | None = "#9fb8a4",
         level: float = 0.7, cap: Tone = CHROME, label: Tone | None = PAPER,
         glass: Tone = GLASS, light=TOP_LEFT, line: float = LINE_FINE) -> El:
    """A small medicine vial in the rectangle: a crimped metal cap on a short neck, a straight
    body filled to `level` (None: empty), a label band round its middle."""
    cap_h = h * 0.16
    neck_h = h * 0.07
    neck_w = w * 0.62
    body_y = y + cap_h + neck_h
    body_h = h - cap_h - neck_h
    r = w * 0.16
    out = group()
    body = path(PathData().M(x + (w - neck_w) / 2, y + cap_h).H(x + (w + neck_w) / 2)
                .V(body_y).Q(x + w, body_y, x + w, body_y + r).V(y + h - r)
                .Q(x + w, y + h, x + w - r, y + h).H(x + r).Q(x, y + h, x, y + h - r)
                .V(body_y + r).Q(x, body_y, x + (w - neck_w) / 2, body_y).Z())
    out.add(path(str(body.attrs["d"]), fill=glass.shadow, opacity=0.55))
    if liquid:
        top = y + h - body_h * level
        out.add(rect(x + 1.5, top, w - 3, y + h - top - 1.5, r=r * 0.8, fill=linear(
            pic, x, 0, x + w, 0, [(0, liquid), (1, INK)]), opacity=0.85))
        out.add(rect(x + 2, top, w - 4, 2, fill="#ffffff", opacity=0.35))
    if label is not None:
        ly, lh = body_y + body_h * 0.3, body_h * 0.36
        out.add(rect(x, ly, w, lh, fill=label.base, **ink(line * 0.7)))
        out.add(rect(x + w * 0.18, ly + lh * 0.3, w * 0.5, lh * 0.12, fill=label.shadow))
        out.add(rect(x + w * 0.18, ly + lh * 0.58, w * 0.34, lh * 0.12, fill=label.shadow))
    # The shine of the glass on the lit side, the outline over all.
    lx = x + w * (0.22 if light[0] < 0 else 0.7)
    out.add(rect(lx, body_y + body_h * 0.08, w * 0.1, body_h * 0.8, r=w * 0.05,
                 fill="#ffffff", opacity=0.4))
    out.add(body.set(fill="none", **ink(line)))
    out.add(form(pic, rect(x + w * 0.08, y, w * 0.84, cap_h, r=w * 0.08), cap, light=light,
                 shadow=2, highlight=1, line=line))
    out.add(rect(x + w * 0.08, y + cap_h * 0.62, w * 0.84, cap_h * 0.14, fill=cap.shadow))
    return out


def bottle(pic: Picture, x: float, y: float, w: float, h: float, glass: Tone = GLASS,
           liquid: str | None = None, level: float = 0.5, label: Tone | None = PAPER,
           stopper: Tone = CHROME, light=TOP_LEFT, line: float = LINE_FINE) -> El:
    """A reagent bottle in the rectangle: round shoulders, a narrow neck and a stopper."""
    neck_w = w * 0.34
    shoulder = y + h * 0.32
    d = (PathData().M(x + (w - neck_w) / 2, y + h * 0.1).V(y + h * 0.2)
         .C(x + (w - neck_w) / 2, shoulder - h * 0.04, x, shoulder - h * 0.06, x, shoulder + h * 0.06)
         .V(y + h - w * 0.12).Q(x, y + h, x + w * 0.12, y + h).H(x + w * 0.88)
         .Q(x + w, y + h, x + w, y + h - w * 0.12).V(shoulder + h * 0.06)
         .C(x + w, shoulder - h * 0.06, x + (w + neck_w) / 2, shoulder - h * 0.04,
            x + (w + neck_w) / 2, y + h * 0.2).V(y + h * 0.1).Z())
    out = group(path(d, fill=glass.base, opacity=0.8))
    if liquid:
        top = y + h - (h - h * 0.4) * level
        clip = pic.define_new("clip", lambda i: El("clipPath", path(d), id=i))
        out.add(rect(x, top, w, y + h - top, fill=liquid, opacity=0.85,
                     clip_path=f"url(#{clip})"))
    if label is not None:
        out.add(rect(x + w * 0.1, y + h * 0.52, w * 0.8, h * 0.26, fill=label.base,
                     **ink(line * 0.7)))
    out.add(rect(x + w * (0.16 if light[0] < 0 else 0.74), shoulder, w * 0.1, h * 0.5,
                 r=w * 0.05, fill="#ffffff", opacity=0.3))
    out.add(path(d, fill="none", **ink(line)))
    out.add(form(pic, rect(x + (w - neck_w) / 2 - 2, y, neck_w + 4, h * 0.11, r=2), stopper,
                 light=light, shadow=2, highlight=1, line=line))
    return out


def jar(pic: Picture, x: float, y: float, w: float, h: float, glass: Tone = GLASS,
        contents: str | None = "#6f7f62", lid: Tone = CHROME, light=TOP_LEFT,
        line: float = LINE) -> El:
    """A wide specimen jar with a screw lid; `contents` is a murky shape suspended in it (never
    anything recognisable)."""
    lid_h = h * 0.14
    out = group(rect(x, y + lid_h, w, h - lid_h, r=w * 0.12, fill=glass.shadow, opacity=0.7))
    if contents:
        out.add(El("ellipse", cx=x + w / 2, cy=y + h * 0.62, rx=w * 0.3, ry=h * 0.24,
                   fill=contents, opacity=0.55))
    out.add(rect(x + 2, y + lid_h + h * 0.14, w - 4, h * 0.7, r=w * 0.1,
                 fill=glass.light, opacity=0.12))
    out.add(rect(x + w * (0.12 if light[0] < 0 else 0.78), y + lid_h + h * 0.1, w * 0.1,
                 h * 0.62, r=w * 0.05, fill="#ffffff", opacity=0.3))
    out.add(rect(x, y + lid_h, w, h - lid_h, r=w * 0.12, fill="none", **ink(line)))
    out.add(form(pic, rect(x - w * 0.04, y, w * 1.08, lid_h, r=3), lid, light=light, shadow=2,
                 highlight=1, line=line))
    return out
