"""An old music box: a lacquered case in the warm sodium orange, brass corners and a brass
band, a little dancer on its lid, a drawer in its front and a coin slot in its right side.
Seen face on, or turned a little (`side`) so the slot shows."""
from __future__ import annotations

from ..palette import BRASS, INK, SODIUM, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, polygon, rect

LACQUER = tone(mix(SODIUM.base, "#6b3a22", 0.45))


def music_box_parts(x: float, y: float, w: float, h: float,
                    side: float = 0.0) -> dict[str, tuple[float, float, float, float]]:
    """Where the parts of music_box(x, y, w, h, side) lie: "front" (the case's front face),
    "drawer" (the drawer's front in it), "slot" (the coin slot's plate on the side face; its
    centre only when side is 0)."""
    body_y = y + h * 0.3
    front = (x, body_y, w - side, y + h - body_y)
    fx, fy, fw, fh = front
    drawer = (fx + fw * 0.22, fy + fh * 0.52, fw * 0.56, fh * 0.34)
    slot = (fx + fw + side * 0.3, fy + fh * 0.22, side * 0.4, fh * 0.32)
    return {"front": front, "drawer": drawer, "slot": slot}


def music_box(pic: Picture, x: float, y: float, w: float, h: float, side: float = 0.0,
              drawer: str = "closed", case: Tone = LACQUER, light=TOP_LEFT,
              weight: float = LINE) -> El:
    """The box in the rectangle, its dancer standing on the lid in the top 30 %: the case
    face on, its right side `side` px deep when turned. `drawer` "open" pulls the drawer
    out (what lies in it is drawn over it)."""
    parts = music_box_parts(x, y, w, h, side)
    fx, fy, fw, fh = parts["front"]
    lift = side * 0.45                # how far the side's far edge rises (a view from above)
    out = group()
    if side:
        face = [(fx + fw, fy), (fx + fw + side, fy - lift), (fx + fw + side, fy + fh - lift),
                (fx + fw, fy + fh)]
        out.add(form(pic, polygon(face), case, light=light, shadow=side * 0.2, highlight=1.5,
                     line=weight))
        sx, sy, sw, sh = parts["slot"]
        plate = [(sx, sy - lift * 0.3), (sx + sw, sy - lift * 0.7), (sx + sw, sy + sh - lift * 0.7),
                 (sx, sy + sh - lift * 0.3)]
        out.add(form(pic, polygon(plate), BRASS, light=light, shadow=2, highlight=1,
                     line=LINE_FINE))
        cx, cy = sx + sw / 2, sy + sh / 2 - lift * 0.5
        out.add(polygon([(cx - sw * 0.12, cy - sh * 0.3), (cx + sw * 0.12, cy - sh * 0.36),
                         (cx + sw * 0.12, cy + sh * 0.26), (cx - sw * 0.12, cy + sh * 0.32)],
                        fill=INK))
    # The lid: a shallow top face and its moulded edge.
    top = [(fx, fy), (fx + side, fy - lift - fh * 0.12), (fx + fw + side, fy - lift - fh * 0.12),
           (fx + fw, fy)]
    out.add(polygon(top, fill=case.light, **ink(weight)))
    out.add(form(pic, rect(fx - fw * 0.02, fy - fh * 0.02, fw * 1.04, fh * 0.12, r=2), case,
                 light=light, shadow=2, highlight=1.5, line=weight))
    out.add(form(pic, rect(fx, fy + fh * 0.1, fw, fh * 0.9, r=2), case, light=light,
                 shadow=max(3, fw * 0.04), highlight=2, line=weight))
    out.add(rect(fx, fy + fh * 0.3, fw, fh * 0.07, fill=BRASS.base, **ink(LINE_FINE)))
    for cx in (fx, fx + fw):
        for cy in (fy + fh * 0.12, fy + fh):
            out.add(circle(cx, cy, max(2.5, fw * 0.03), fill=BRASS.light, **ink(LINE_FINE)))
    dx, dy, dw, dh = parts["drawer"]
    if drawer == "open":
        out.add(rect(dx, dy, dw, dh, fill=INK))
        out.add(form(pic, rect(dx - dw * 0.04, dy + dh * 0.55, dw * 1.08, dh * 1.05, r=2), case,
                     light=light, shadow=2, highlight=1.5, line=weight))
        out.add(circle(dx + dw / 2, dy + dh * 1.1, max(2.5, dh * 0.12), fill=BRASS.base,
                       **ink(LINE_FINE)))
    else:
        out.add(form(pic, rect(dx, dy, dw, dh, r=2), case, light=light, shadow=2,
                     highlight=1.5, line=weight))
        out.add(circle(dx + dw / 2, dy + dh / 2, max(2.5, dh * 0.14), fill=BRASS.base,
                       **ink(LINE_FINE)))
    # The dancer on her little turntable, arms up.
    cx, base = fx + fw / 2 + side * 0.5, fy - lift * 0.5 - fh * 0.06
    s = h * 0.3
    out.add(ellipse(cx, base, s * 0.3, s * 0.08, fill=BRASS.base, **ink(LINE_FINE)))
    figure = tone("#d8cfc4")
    out.add(path(f"M{cx - s * 0.22} {base - s * 0.28} Q{cx} {base - s * 0.48} {cx + s * 0.22} "
                 f"{base - s * 0.28} Q{cx} {base - s * 0.2} {cx - s * 0.22} {base - s * 0.28} Z",
                 fill=figure.base, **ink(LINE_FINE)))
    out.add(line(cx, base - s * 0.06, cx, base - s * 0.34, stroke=figure.shadow,
                 stroke_width=max(1.5, s * 0.05)))
    out.add(line(cx - s * 0.02, base - s * 0.4, cx - s * 0.14, base - s * 0.7, stroke=INK,
                 stroke_width=max(1, s * 0.03)))
    out.add(line(cx + s * 0.02, base - s * 0.4, cx + s * 0.14, base - s * 0.7, stroke=INK,
                 stroke_width=max(1, s * 0.03)))
    out.add(path(f"M{cx - s * 0.05} {base - s * 0.32} h{s * 0.1} l{s * 0.02} {-s * 0.16} "
                 f"h{-s * 0.14} Z", fill=figure.base, **ink(LINE_FINE)))
    out.add(circle(cx, base - s * 0.55, s * 0.07, fill=figure.base, **ink(LINE_FINE)))
    return out
