"""Double doors seen face on: a pair of leaves in one frame, shut, or swung away on their
hinges so the opening shows what lies beyond. "fire": heavy steel leaves with wired windows
and push bars; "swing": the theatre's doors, kick plates and round windows, no handles."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, GLASS, INK, NIGHT, STEEL, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, group, line, polygon, rect, url

STYLES = ("fire", "swing")


def double_door_opening(x: float, y: float, w: float, h: float) -> tuple[float, float, float,
                                                                         float]:
    """The opening inside a double_door(x, y, w, h)'s frame."""
    f = max(8, w * 0.05)
    return x + f, y + f, w - 2 * f, h - f


def double_door(pic: Picture, x: float, y: float, w: float, h: float, state: str = "closed",
                style: str = "fire", leaf: Tone = STEEL, frame: Tone = CHROME,
                beyond: El | None = None, keyhole: bool = False, light=TOP_LEFT,
                weight: float = LINE) -> El:
    """The doors and their frame in the rectangle. "open": both leaves swung away from the
    eye, seen as narrow slanted faces against the jambs, `beyond` (in the picture's
    coordinates) showing between them. `keyhole` puts a lock plate where the leaves meet."""
    if state not in ("closed", "open"):
        raise ValueError(f"door state is 'closed' or 'open', not {state!r}")
    if style not in STYLES:
        raise ValueError(f"double door style is one of {STYLES}, not {style!r}")
    ox, oy, ow, oh = double_door_opening(x, y, w, h)
    out = group(form(pic, rect(x, y, w, h), frame, light=light, shadow=5, highlight=2,
                     line=weight))
    out.add(rect(ox, oy, ow, oh, fill=INK))
    if state == "open":
        out.add(rect(ox, oy, ow, oh, fill=linear(pic, 0, oy, 0, oy + oh,
                                                 [(0, INK), (1, NIGHT.base)])))
        if beyond is not None:
            clip = pic.define_new("clip", lambda i: El("clipPath", rect(ox, oy, ow, oh), id=i))
            out.add(group(beyond, clip_path=url(clip)))
        swing = ow * 0.12
        for side in (-1, 1):
            jamb = ox if side < 0 else ox + ow
            edge = jamb - side * swing
            face = [(jamb, oy), (edge, oy + oh * 0.07), (edge, oy + oh * 0.96), (jamb, oy + oh)]
            out.add(form(pic, polygon(face), leaf, light=light, shadow=swing * 0.4,
                         highlight=1.5, line=weight))
            out.add(polygon(face, fill=INK, opacity=0.35))
        return out
    half = ow / 2
    for k in range(2):
        lx = ox + k * half
        out.add(_leaf(pic, lx + 1, oy + 1, half - 2, oh - 1, leaf, style, k, light, weight))
    out.add(line(ox + half, oy, ox + half, oy + oh, stroke=INK, stroke_width=weight + 1))
    if keyhole:
        kx, ky = ox + half, oy + oh * 0.5
        plate = rect(kx - ow * 0.045, ky - oh * 0.05, ow * 0.09, oh * 0.1, r=3)
        out.add(form(pic, plate, CHROME, light=light, shadow=2, highlight=1, line=LINE_FINE))
        out.add(circle(kx, ky - oh * 0.012, max(2.5, ow * 0.012), fill=INK))
        out.add(polygon([(kx, ky - oh * 0.012), (kx - max(2, ow * 0.009), ky + oh * 0.025),
                         (kx + max(2, ow * 0.009), ky + oh * 0.025)], fill=INK))
    return out


def _leaf(pic: Picture, x: float, y: float, w: float, h: float, leaf: Tone, style: str,
          index: int, light, weight: float) -> El:
    out = group(form(pic, rect(x, y, w, h), leaf, light=light, shadow=max(4, w * 0.06),
                     highlight=2, line=weight))
    out.add(rect(x + w * 0.06, y + h - h * 0.12, w * 0.88, h * 0.1, fill=CHROME.shadow,
                 **ink(LINE_FINE)))
    out.add(line(x + w * 0.08, y + h - h * 0.12 + 3, x + w * 0.92, y + h - h * 0.12 + 3,
                 stroke=CHROME.light, stroke_width=1.2, opacity=0.6))
    if style == "fire":
        gx, gy, gw, gh = x + w * 0.3, y + h * 0.12, w * 0.4, h * 0.26
        out.add(rect(gx - 4, gy - 4, gw + 8, gh + 8, fill=leaf.shadow, **ink(weight)))
        out.add(rect(gx, gy, gw, gh, fill=linear(pic, gx, gy, gx + gw, gy + gh,
                                                 [(0, GLASS.base), (1, GLASS.shadow)])))
        wires = group(stroke=INK, stroke_width=1, opacity=0.4)
        step = gw / 4
        for k in range(1, 4):
            wires.add(line(gx + k * step, gy, gx + k * step, gy + gh))
        for k in range(1, round(gh / step)):
            wires.add(line(gx, gy + k * step, gx + gw, gy + k * step))
        out.add(wires)
        out.add(rect(gx, gy, gw, gh, fill="none", **ink(weight)))
        # The push bar across the leaf at waist height.
        by = y + h * 0.52
        out.add(form(pic, rect(x + w * 0.1, by, w * 0.8, max(8, h * 0.025), r=4), CHROME,
                     light=light, shadow=2, highlight=1, line=LINE_FINE))
        for bx in (x + w * 0.12, x + w * 0.86):
            out.add(rect(bx, by - 4, w * 0.04, max(14, h * 0.04), fill=CHROME.shadow,
                         **ink(LINE_FINE)))
    else:
        cx, cy, r = x + w / 2, y + h * 0.28, min(w * 0.26, h * 0.1)
        out.add(circle(cx, cy, r + 5, fill=leaf.shadow, **ink(weight)))
        out.add(circle(cx, cy, r, fill=linear(pic, cx - r, cy - r, cx + r, cy + r,
                                              [(0, GLASS.base), (1, GLASS.shadow)]),
                       **ink(weight)))
        out.add(_window_glint(cx, cy, r))
        px = x + w * (0.86 if index == 0 else 0.08)
        out.add(rect(px, y + h * 0.42, w * 0.06, h * 0.16, fill=CHROME.shadow, **ink(LINE_FINE)))
    return out


def _window_glint(cx: float, cy: float, r: float) -> El:
    """The streak of light across a round window."""
    return polygon([(cx - r * 0.6, cy + r * 0.3), (cx - r * 0.1, cy - r * 0.7),
                    (cx + r * 0.15, cy - r * 0.55), (cx - r * 0.35, cy + r * 0.45)],
                   fill="#ffffff", opacity=0.12)
