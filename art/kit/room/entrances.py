"""The hospital's main entrance seen from inside: a steel frame with a glazed transom over two
glass doors with push bars, the night outside through the glass, the doors chained shut or
swung open on the forecourt, the hill dropping away to the sleeping town, and (toward dawn) a
pale band low in the east."""
from __future__ import annotations

from ..noise import rng
from ..paint import linear, radial
from ..palette import CHROME, INK, SODIUM_LIGHT, STEEL, Tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, polygon, rect, url
from ..things.chains import chain, padlock

SKY = ("#0b1017", "#16202c", "#25313b")            # the top, the middle, low over the town
DAWN = "#7d8e95"                                   # the pale band before sunrise, cold


def _clip(pic: Picture, x: float, y: float, w: float, h: float) -> str:
    return url(pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i)))


def night_outside(pic: Picture, x: float, y: float, w: float, h: float, horizon: float,
                  threshold: float, dawn: float = 0.0, seed: int | str = 1) -> El:
    """What the open doorway (x, y, w, h) shows: the sky down to the `horizon` (the eye's
    height), the town's few lights below it, the forecourt from the `threshold` out to the
    gate; `dawn` (0..1) pales the sky low on the right, the east."""
    r = rng(seed)
    out = group(clip_path=_clip(pic, x, y, w, h))
    out.add(rect(x, y, w, horizon - y + 2, fill=linear(pic, 0, y, 0, horizon,
                                                       [(0, SKY[0]), (0.6, SKY[1]),
                                                        (1, SKY[2])])))
    if dawn:
        # The first light: a pale band lying along the horizon, strongest in the east.
        out.add(ellipse(x + w * 0.95, horizon, w * 0.9, (horizon - y) * 0.3,
                        fill=radial(pic, x + w * 0.95, horizon, w * 0.9,
                                    [(0, DAWN, dawn * 0.85), (0.5, DAWN, dawn * 0.35),
                                     (1, DAWN, 0)], ry=(horizon - y) * 0.3)))
    for _ in range(int(w * 0.06)):
        sx, sy = x + r.uniform(0, w), y + r.uniform(0, (horizon - y) * 0.75)
        out.add(circle(sx, sy, r.uniform(0.5, 1.3), fill="#dfe8ef",
                       opacity=round(r.uniform(0.2, 0.6) * (1 - dawn * 0.5), 2)))
    # The far hills and the town in the valley: a dark line a little under the horizon, a
    # scatter of sodium lights along it.
    ridge = [(x, horizon + 4)]
    steps = 12
    for k in range(steps + 1):
        ridge.append((x + w * k / steps, horizon + r.uniform(-3, 6)))
    ridge += [(x + w, threshold), (x, threshold)]
    out.add(polygon(ridge, fill="#0d1216"))
    town_y = horizon + (threshold - horizon) * 0.12
    for _ in range(int(w * 0.05)):
        lx = x + r.uniform(0.05, 0.95) * w
        ly = town_y + r.uniform(-2, 8)
        out.add(circle(lx, ly, r.uniform(0.8, 1.8), fill=SODIUM_LIGHT,
                       opacity=round(r.uniform(0.35, 0.8), 2)))
    # The forecourt: paving going off to the gate, the gate's railings against the town.
    court_top = horizon + (threshold - horizon) * 0.22
    out.add(polygon([(x, threshold), (x + w, threshold), (x + w, court_top), (x, court_top)],
                    fill=linear(pic, 0, court_top, 0, threshold, [(0, "#151b20"),
                                                                  (1, "#232b31")])))
    for k in range(1, 6):
        gy = court_top + (threshold - court_top) * (k / 6) ** 1.6
        out.add(line(x, gy, x + w, gy, stroke=INK, stroke_width=1, opacity=0.25))
    gate = group(stroke=INK, stroke_width=max(1, w * 0.006))
    top = court_top - (threshold - horizon) * 0.1
    for k in range(int(w / 9)):
        gx = x + 4 + k * 9
        gate.add(line(gx, court_top + 1, gx, top))
    gate.add(line(x, top + 2, x + w, top + 2))
    out.add(gate)
    return out


def glass_entrance(pic: Picture, x: float, y: float, w: float, h: float, door_h: float,
                   state: str = "chained", outside=None, frame: Tone = STEEL,
                   light=TOP_LEFT, weight: float = LINE) -> El:
    """The entrance (x, y, w, h): a transom over two doors `door_h` tall. `state` "chained"
    (shut, a chain round the push bars, the padlock hanging), "shut" or "open" (the doors
    swung out, the doorway open on the night). `outside(pic, x, y, w, h)` draws what the
    glass shows (night_outside with its horizon and threshold)."""
    if state not in ("chained", "shut", "open"):
        raise ValueError(f"the entrance is 'chained', 'shut' or 'open', not {state!r}")
    f = w * 0.045
    dy = y + h - door_h
    out = group(form(pic, rect(x - f, y - f, w + 2 * f, h + f), frame, light=light, shadow=4,
                     highlight=2, line=weight))
    glass = [(x, y, w, dy - y - f * 0.5)]
    leaves = [(x, dy, w / 2, door_h), (x + w / 2, dy, w / 2, door_h)]
    if state == "open":
        glass.append((x, dy, w, door_h))
    else:
        glass += [(lx + f * 0.7, ly + f * 0.7, lw - f * 1.4, lh - f * 2.2)
                  for lx, ly, lw, lh in leaves]
    for gx, gy, gw, gh in glass:
        out.add(rect(gx, gy, gw, gh, fill=INK))
        if outside is not None:
            out.add(outside(pic, gx, gy, gw, gh))
        if state != "open" or gy < dy:
            out.add(rect(gx, gy, gw, gh, fill="#1c2b33", opacity=0.35))
            out.add(polygon([(gx + gw * 0.1, gy + gh), (gx + gw * 0.5, gy), (gx + gw * 0.62, gy),
                             (gx + gw * 0.22, gy + gh)], fill="#ffffff", opacity=0.05))
        out.add(rect(gx, gy, gw, gh, fill="none", **ink(weight * 0.8)))
    out.add(form(pic, rect(x - f * 0.3, dy - f, w + f * 0.6, f, r=1), frame, light=light,
                 shadow=2, highlight=1, line=weight))
    if state == "open":
        # The leaves swung out onto the forecourt, seen nearly edge-on at the jambs.
        for side in (-1, 1):
            jamb = x if side < 0 else x + w
            tip = jamb - side * w * 0.1
            leaf = [(jamb, dy), (tip, dy + door_h * 0.05), (tip, y + h - door_h * 0.03),
                    (jamb, y + h)]
            out.add(polygon(leaf, fill=linear(pic, jamb, 0, tip, 0, [(0, frame.base),
                                                                    (1, frame.shadow)]),
                            **ink(weight)))
            out.add(line(tip + side * 3, dy + door_h * 0.1, tip + side * 3, y + h - door_h * 0.08,
                         stroke="#8fa6ad", stroke_width=2, opacity=0.5))
        return out
    for lx, ly, lw, lh in leaves:
        # The leaf's frame, its broad stroke kept inside the leaf.
        out.add(rect(lx + f * 0.7, ly + f * 0.7, lw - f * 1.4, lh - f * 1.4, fill="none",
                     stroke=frame.base, stroke_width=f * 1.4))
        out.add(rect(lx + weight / 2, ly, lw - weight, lh - weight / 2, fill="none",
                     **ink(weight)))
    bars = []
    for k, (lx, ly, lw, lh) in enumerate(leaves):
        bx = lx + (lw - f * 2.2 if k == 0 else f * 2.2)
        bars.append(bx)
        out.add(form(pic, rect(bx - f * 0.35, ly + lh * 0.32, f * 0.7, lh * 0.3, r=f * 0.35),
                     CHROME, light=light, shadow=max(1.5, f * 0.2), highlight=1, line=weight))
    if state == "chained":
        out.add(entrance_chain(pic, bars, dy + door_h * 0.44, w * 0.05, weight=weight))
    return out


def entrance_chain(pic: Picture, bars: list[float], y: float, link: float,
                   light=TOP_LEFT, weight: float = LINE) -> El:
    """The chain wound round the two push bars at height y, its padlock hanging from it."""
    (a, b) = bars
    mid = (a + b) / 2
    pts = [(a - link * 0.6, y - link * 1.3), (b + link * 0.6, y - link * 0.4),
           (a - link * 0.6, y + link * 0.6), (mid, y + link * 1.6)]
    out = group(chain(pic, pts, link, light=light, weight=weight * 0.7))
    out.add(padlock(pic, mid, y + link * 2.7, link * 1.9, light=light, weight=weight * 0.8))
    return out

