"""Old blood on a floor, matte and dark, never fresh: a half-dried pool with its cracked
crust and darker rim, or the pale wet patch left where it was washed away."""
from __future__ import annotations

from ..noise import blob, crack, rng
from ..palette import BLOOD, INK, mix
from ..svg import El, group, path, polyline


def blood_pool(cx: float, cy: float, rx: float, ry: float, seed: int | str = 1,
               weight: float = 1.5) -> El:
    """A pool lying on the floor round (cx, cy), rx across and ry deep (squash it for a floor
    seen in perspective): a dark rim, a drier crust cracked into plates, splashes round it."""
    r = rng(seed)
    out = group(path(blob(r, cx, cy, rx * 1.04, ry * 1.06, corners=14, rough=0.22),
                     fill=mix(BLOOD.shadow, INK, 0.55)))
    out.add(path(blob(r, cx, cy, rx, ry, corners=14, rough=0.2),
                 fill=mix(BLOOD.base, INK, 0.3)))
    out.add(path(blob(r, cx - rx * 0.08, cy - ry * 0.06, rx * 0.7, ry * 0.62, corners=11,
                      rough=0.25), fill=mix(BLOOD.base, "#3b2a20", 0.5), opacity=0.8))
    for _ in range(9):
        a = (r.uniform(-0.6, 0.6) * rx, r.uniform(-0.55, 0.55) * ry)
        pts = crack(r, cx + a[0], cy + a[1], max(rx, ry) * r.uniform(0.15, 0.35),
                    r.uniform(0, 360), steps=4)
        out.add(polyline([(x, cy + (y - cy) * ry / rx) for x, y in pts], fill="none",
                         stroke=mix(BLOOD.shadow, INK, 0.4), stroke_width=weight, opacity=0.8))
    for _ in range(6):
        sx = cx + r.uniform(-1.05, 1.05) * rx
        sy = cy + r.uniform(-1.1, 1.1) * ry
        out.add(path(blob(r, sx, sy, rx * r.uniform(0.03, 0.07), ry * r.uniform(0.03, 0.07)),
                     fill=mix(BLOOD.base, INK, 0.3), opacity=0.9))
    return out


def washed_patch(cx: float, cy: float, rx: float, ry: float, seed: int | str = 1) -> El:
    """Where a pool was washed away: a wet sheen on the tiles, a faint brown ring left."""
    r = rng(seed)
    out = group(path(blob(r, cx, cy, rx * 1.02, ry * 1.05, corners=13, rough=0.12),
                     fill="#a9c0c2", opacity=0.12))
    out.add(path(blob(r, cx, cy, rx, ry, corners=14, rough=0.2), fill="none",
                 stroke=mix(BLOOD.base, "#3b2a20", 0.5), stroke_width=max(2, rx * 0.03),
                 opacity=0.3))
    out.add(path(blob(r, cx + rx * 0.1, cy, rx * 0.5, ry * 0.4), fill=BLOOD.base, opacity=0.12))
    return out

