"""Fire: tongues of flame in layers from the dark red rim to the pale core, charred wood for it
to burn on, smoke and sparks above, and its warm glow on whatever lies round it."""
from __future__ import annotations

from ..filters import blur, glow
from ..noise import blob, rng
from ..paint import radial
from ..palette import INK, SODIUM_LIGHT, tone
from ..style import LINE_FINE, form
from ..svg import El, PathData, Picture, circle, group, path, rect

EMBER = tone("#2a1d18")
FLAME_LAYERS = (("#9e2f1f", 1.0), ("#d8612a", 0.78), ("#f0a23c", 0.55), ("#f8dc8c", 0.3))


def tongue(r, x: float, y: float, w: float, h: float, lean: float = 0.0) -> PathData:
    """One flame rising from (x, y): `w` wide at its round foot, its tip `h` up and `lean` px
    over, its sides wavering (the seeded `r` picks how)."""
    wob = [r.uniform(-0.12, 0.12) * w for _ in range(4)]
    return (PathData().M(x - w / 2, y)
            .C(x - w * 0.75 + wob[0], y - h * 0.3, x - w * 0.05 + lean * 0.4 + wob[1],
               y - h * 0.62, x + lean, y - h)
            .C(x + w * 0.2 + lean * 0.3 + wob[2], y - h * 0.58, x + w * 0.78 + wob[3],
               y - h * 0.32, x + w / 2, y)
            .Q(x, y + w * 0.15, x - w / 2, y).Z())


def flames(pic: Picture, x: float, y: float, w: float, h: float, count: int = 5,
           seed: int | str = 1) -> El:
    """A fire burning along the line (x..x + w, y): `count` tongues up to `h` tall, tallest in
    the middle, each of the four layers inside the last, a few licks broken off above, all of
    it glowing."""
    r = rng(seed)
    tongues = []
    for k in range(count):
        fx = x + w * (k + 0.5) / count + r.uniform(-w, w) * 0.05
        middle = 1 - abs(k - (count - 1) / 2) / count * 0.9
        fh = h * r.uniform(0.6, 1.0) * middle
        tongues.append((fx, fh, w / count * r.uniform(1.4, 2.0), r.uniform(-0.3, 0.3) * fh))
    licks = [(x + r.uniform(0.2, 0.8) * w, y - h * r.uniform(0.75, 1.05), w * r.uniform(0.04, 0.07))
             for _ in range(3)]
    out = group(filter=glow(pic, SODIUM_LIGHT, 10, 0.7))
    for n, (colour, share) in enumerate(FLAME_LAYERS):
        layer = group(fill=colour, opacity=0.9 if n == 0 else None)
        shape = rng(f"{seed}-shape")
        for fx, fh, fw, lean in tongues:
            layer.add(path(tongue(shape, fx, y, fw * share ** 0.5, fh * share, lean * share)))
        if n < 2:
            for lx, ly, lw in licks:
                layer.add(path(tongue(shape, lx, ly, lw * (1 - n * 0.4), lw * 3 * (1 - n * 0.4))))
        out.add(layer)
    return out


def charred_wood(pic: Picture, x: float, y: float, w: float, h: float,
                 seed: int | str = 1) -> El:
    """A heap of charred planks and rubbish lying across (x, y, w, h), glowing at the cracks."""
    r = rng(seed)
    out = group()
    for k in range(3):
        px = x + r.uniform(0, w * 0.3)
        py = y + h * (0.25 + k * 0.25)
        pw = w * r.uniform(0.55, 0.9)
        plank = rect(px, py - h * 0.14, pw, h * 0.28, r=2,
                     transform=f"rotate({r.uniform(-14, 14):.1f} {px + pw / 2} {py})")
        out.add(form(pic, plank, EMBER, shadow=2, highlight=1, line=LINE_FINE))
        out.add(path(f"M{px + pw * 0.2} {py} h{pw * 0.5}", stroke="#d8612a", stroke_width=1.5,
                     opacity=0.7, transform=plank.attrs["transform"]))
    return out


def smoke(pic: Picture, x: float, y: float, w: float, h: float, seed: int | str = 1) -> El:
    """Dark smoke rolling up from (x..x + w, y) to `h` above, thinning as it goes."""
    r = rng(seed)
    out = group(filter=blur(pic, 10))
    for k in range(7):
        t = k / 6
        cx = x + w * (0.5 + r.uniform(-0.35, 0.35) * (1 - t * 0.5))
        cy = y - h * t
        out.add(path(blob(r, cx, cy, w * (0.18 + t * 0.25), h * 0.08 + t * 8), fill=INK,
                     opacity=round(0.42 * (1 - t * 0.7), 3)))
    return out


def sparks(x: float, y: float, w: float, h: float, count: int = 12,
           seed: int | str = 1) -> El:
    """Sparks rising over a fire in (x, y, w, h)."""
    r = rng(seed)
    return group(*[circle(x + r.uniform(0, w), y + r.uniform(0, h), r.uniform(0.8, 2),
                          fill="#f8dc8c", opacity=round(r.uniform(0.4, 0.9), 2))
                   for _ in range(count)])


def fire_glow(pic: Picture, cx: float, cy: float, rx: float, ry: float,
              strength: float = 0.35) -> El:
    """The fire's warm light on its surroundings, gone to nothing at the ellipse's edge (so it
    stays inside the picture that draws the fire)."""
    paint = radial(pic, cx, cy, rx, [(0, SODIUM_LIGHT, strength), (0.5, SODIUM_LIGHT,
                                                                    strength * 0.35),
                                     (1, SODIUM_LIGHT, 0)], ry=ry)
    return rect(cx - rx, cy - ry, rx * 2, ry * 2, fill=paint, style="mix-blend-mode:screen")
