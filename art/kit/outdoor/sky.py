"""The night sky: a graded sky with a sickly haze low down, a few stars, a moon in cloud."""
from __future__ import annotations

from ..filters import blur
from ..noise import rng
from ..paint import linear, radial
from ..palette import MOON_LIGHT
from ..svg import El, Picture, circle, ellipse, group, rect


def night_sky(pic: Picture, horizon: float, stars: int = 40, seed: int | str = 1) -> El:
    """Sky from the top of the picture down to `horizon`."""
    r = rng(seed)
    w = pic.width
    out = group(rect(0, 0, w, horizon + 40, fill=linear(
        pic, 0, 0, 0, horizon, [(0, "#0b0f15"), (0.55, "#1a2330"), (0.85, "#2a3a40"),
                                (1, "#3b4d48")])))
    for _ in range(stars):
        out.add(circle(r.uniform(0, w), r.uniform(0, horizon * 0.7), r.uniform(0.6, 1.6),
                       fill="#dfe8ef", opacity=f"{r.uniform(0.25, 0.8):.2f}"))
    return out


def moon(pic: Picture, cx: float, cy: float, r: float, clouds: int = 4,
         seed: int | str = 1) -> El:
    """A pale moon with its halo, thin clouds drifting over it."""
    rnd = rng(seed)
    out = group(circle(cx, cy, r * 4, fill=radial(pic, cx, cy, r * 4, [
        (0, MOON_LIGHT, 0.35), (0.3, MOON_LIGHT, 0.12), (1, MOON_LIGHT, 0)])))
    out.add(circle(cx, cy, r, fill=radial(pic, cx - r * 0.3, cy - r * 0.3, r * 1.3, [
        (0, "#eef3f1"), (1, "#b7c4c6")])))
    for mx, my, mr in ((-0.3, -0.2, 0.22), (0.25, 0.15, 0.16), (-0.05, 0.4, 0.12)):
        out.add(circle(cx + mx * r, cy + my * r, mr * r, fill="#9aa9ad", opacity=0.45))
    for _ in range(clouds):
        out.add(ellipse(cx + rnd.uniform(-r * 3, r * 3), cy + rnd.uniform(-r * 0.8, r * 1.4),
                        rnd.uniform(r * 1.5, r * 3.5), rnd.uniform(r * 0.18, r * 0.35),
                        fill="#121821", opacity=f"{rnd.uniform(0.5, 0.85):.2f}",
                        filter=blur(pic, 6)))
    return out
