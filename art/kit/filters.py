"""SVG filters of the art direction: the soft drop shadow, glows, blur, recesses, and the film
grain and vignette every view background gets."""
from __future__ import annotations

from .palette import INK
from .paint import radial
from .svg import El, Picture, num, rect, url


def soft_shadow(pic: Picture, dx: float = 5, dy: float = 7, blur: float = 6,
                opacity: float = 0.55, colour: str = INK) -> str:
    """The soft drop shadow of a thing lifted off its ground; use as filter=."""
    key = ("shadow", dx, dy, blur, opacity, colour)
    return url(pic.define(key, lambda i: El(
        "filter",
        El("feGaussianBlur", in_="SourceAlpha", stdDeviation=num(blur)),
        El("feOffset", dx=num(dx), dy=num(dy), result="blurred"),
        El("feFlood", flood_color=colour, flood_opacity=num(opacity)),
        El("feComposite", in2="blurred", operator="in"),
        El("feMerge", El("feMergeNode"), El("feMergeNode", in_="SourceGraphic")),
        id=i, x="-25%", y="-25%", width="150%", height="150%")))


def glow(pic: Picture, colour: str, blur: float = 8, opacity: float = 0.8) -> str:
    """A halo of `colour` around the shape, under it (lamps, the new-item frame)."""
    key = ("glow", colour, blur, opacity)
    return url(pic.define(key, lambda i: El(
        "filter",
        El("feGaussianBlur", in_="SourceAlpha", stdDeviation=num(blur), result="blurred"),
        El("feFlood", flood_color=colour, flood_opacity=num(opacity)),
        El("feComposite", in2="blurred", operator="in"),
        El("feMerge", El("feMergeNode"), El("feMergeNode", in_="SourceGraphic")),
        id=i, x="-50%", y="-50%", width="200%", height="200%")))


def blur(pic: Picture, amount: float) -> str:
    """Plain softening (long shadows, light pools, haze)."""
    return url(pic.define(("blur", amount), lambda i: El(
        "filter", El("feGaussianBlur", stdDeviation=num(amount)),
        id=i, x="-50%", y="-50%", width="200%", height="200%")))


def recess(pic: Picture, depth: float = 6, blur_by: float = 5, opacity: float = 0.75) -> str:
    """An inner shadow along the top-left edge: the shape reads as sunk into its surface."""
    key = ("recess", depth, blur_by, opacity)
    return url(pic.define(key, lambda i: El(
        "filter",
        El("feComponentTransfer", El("feFuncA", type="table", tableValues="1 0"),
           in_="SourceAlpha", result="inverse"),
        El("feGaussianBlur", in_="inverse", stdDeviation=num(blur_by)),
        El("feOffset", dx=num(depth * 0.6), dy=num(depth), result="offset"),
        El("feFlood", flood_color=INK, flood_opacity=num(opacity)),
        El("feComposite", in2="offset", operator="in"),
        El("feComposite", in2="SourceAlpha", operator="in", result="inner"),
        El("feMerge", El("feMergeNode", in_="SourceGraphic"), El("feMergeNode", in_="inner")),
        id=i, x="0", y="0", width="100%", height="100%")))


def grain(pic: Picture, strength: float = 0.07, scale: float = 0.85, seed: int = 7,
          size: tuple[float, float] | None = None, stitch: bool = True) -> El:
    """Film grain over the whole picture (or over `size` from its origin): light and dark specks
    at `strength` opacity. Unstitched grain is the same at the same place whatever the
    picture's size, so an object picture drawn in its view's coordinates gets the very specks
    of the background beneath it (kit.finish)."""
    w, h = size or (pic.width, pic.height)
    tiles = "stitch" if stitch else "noStitch"
    key = ("grain", w, h, scale, seed, tiles)
    ident = pic.define(key, lambda i: El(
        "filter",
        El("feTurbulence", type="fractalNoise", baseFrequency=num(scale), numOctaves="2",
           seed=str(seed), stitchTiles=tiles),
        # Noise to grey, with alpha growing away from the middle grey: specks both ways.
        El("feColorMatrix", type="matrix",
           values="1.6 0 0 0 -0.3  1.6 0 0 0 -0.3  1.6 0 0 0 -0.3  0 0 0 0 1"),
        id=i, filterUnits="userSpaceOnUse", x="0", y="0", width=num(w), height=num(h)))
    return rect(0, 0, w, h, filter=url(ident), opacity=num(strength),
                style="mix-blend-mode:overlay")


def vignette(pic: Picture, strength: float = 0.6, clear: float = 0.5,
             size: tuple[float, float] | None = None) -> El:
    """Darkened edges; `clear` is the share of the radius left untouched. `size` is the area
    it darkens from the picture's origin (the whole picture unless given)."""
    w, h = size or (pic.width, pic.height)
    r = (w * w + h * h) ** 0.5 / 2
    paint = radial(pic, w / 2, h * 0.46, r, [(clear, INK, 0), (0.8, INK, strength * 0.6),
                                             (1, INK, strength)])
    return rect(0, 0, w, h, fill=paint)


def film(pic: Picture, grain_strength: float = 0.07, vignette_strength: float = 0.6) -> None:
    """What every view and story background ends with: grain, then the vignette."""
    pic.add(grain(pic, grain_strength), vignette(pic, vignette_strength))
