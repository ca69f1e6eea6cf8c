"""The line and the shading every drawing shares: a dark outline of one weight and flat fills
with one shadow tone on the side away from the light and one highlight on the side facing it.
"""
from __future__ import annotations

import math

from .palette import INK, Tone
from .svg import El, Picture, group, num, translate, url

LINE = 2.5          # the outline of everything drawn at full size
LINE_FINE = 2       # small things: item icons, details inside a shape
TOP_LEFT = (-1.0, -1.0)   # where the light comes from unless a view says otherwise


def ink(width: float = LINE, **attrs) -> dict:
    """Attributes of an outline stroke; add them to a shape: path(d, fill=..., **ink())."""
    return dict(stroke=INK, stroke_width=num(width), stroke_linejoin="round",
                stroke_linecap="round", **attrs)


def unit(vector: tuple[float, float]) -> tuple[float, float]:
    length = math.hypot(*vector) or 1.0
    return vector[0] / length, vector[1] / length


def form(pic: Picture, shape: El, fill: Tone, light: tuple[float, float] = TOP_LEFT,
         shadow: float = 6, highlight: float = 3, line: float | None = LINE,
         **attrs) -> El:
    """A solid shape shaded in the house style.

    `shape` is a bare shape element (path, rect, ellipse, polygon) without fill; `light` is the
    direction the light comes from (a vector toward it). The side away from the light gets a rim
    `shadow` px wide in the shadow tone, the side facing it a rim `highlight` px wide in the
    highlight, and the outline goes on top (none when `line` is None).
    """
    lx, ly = unit(light)
    shape_id = pic.define_new("shape", lambda i: shape.set(id=i))
    ref = "#" + shape_id
    whole = pic.define_new("clip", lambda i: El("clipPath", El("use", href=ref), id=i))
    toward = translate(lx * shadow, ly * shadow)
    lit = pic.define_new("clip", lambda i: El(
        "clipPath", El("use", href=ref, transform=toward), id=i))
    body = group(
        El("use", href=ref, fill=fill.shadow),
        El("use", href=ref, fill=fill.light, transform=toward),
        group(El("use", href=ref, fill=fill.base,
                 transform=translate(-lx * highlight, -ly * highlight)),
              clip_path=url(lit)),
        clip_path=url(whole))
    out = group(body, **attrs)
    if line:
        out.add(El("use", href=ref, fill="none", **ink(line)))
    return out


def flat(shape: El, fill, line: float | None = LINE, **attrs) -> El:
    """A shape in one fill with the outline: for small or far things that need no shading."""
    shape.set(fill=str(fill), **attrs)
    if line:
        shape.set(**ink(line))
    return shape
