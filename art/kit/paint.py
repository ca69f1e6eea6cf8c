"""Gradients, in user-space coordinates, kept once per picture however often they are used."""
from __future__ import annotations

from .svg import El, Picture, num, url

Stop = tuple  # (offset 0..1, colour) or (offset, colour, opacity)


def _stops(stops: list[Stop]) -> list[El]:
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(El("stop", offset=num(offset), stop_color=str(colour),
                      stop_opacity=None if opacity == 1 else num(opacity)))
    return out


def _key(stops: list[Stop]) -> tuple:
    return tuple((s[0], str(s[1]), s[2] if len(s) > 2 else 1) for s in stops)


def linear(pic: Picture, x1: float, y1: float, x2: float, y2: float, stops: list[Stop]) -> str:
    """A linear gradient from (x1, y1) to (x2, y2); returns the paint to use as fill or stroke."""
    key = ("lin", x1, y1, x2, y2, _key(stops))
    ident = pic.define(key, lambda i: El(
        "linearGradient", *_stops(stops), id=i, gradientUnits="userSpaceOnUse",
        x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2)))
    return url(ident)


def vertical(pic: Picture, y1: float, y2: float, top, bottom) -> str:
    """The common case: one colour at y1 fading into another at y2."""
    return linear(pic, 0, y1, 0, y2, [(0, top), (1, bottom)])


def radial(pic: Picture, cx: float, cy: float, r: float, stops: list[Stop],
           fx: float | None = None, fy: float | None = None,
           ry: float | None = None) -> str:
    """A radial gradient of radius r around (cx, cy); `ry` squashes it into an ellipse."""
    transform = None
    if ry is not None and ry != r:
        k = ry / r
        transform = f"matrix(1 0 0 {num(k)} 0 {num(cy - cy * k)})"
    key = ("rad", cx, cy, r, fx, fy, ry, _key(stops))
    ident = pic.define(key, lambda i: El(
        "radialGradient", *_stops(stops), id=i, gradientUnits="userSpaceOnUse",
        cx=num(cx), cy=num(cy), r=num(r),
        fx=None if fx is None else num(fx), fy=None if fy is None else num(fy),
        gradientTransform=transform))
    return url(ident)
