"""spare018, the landing's window close up (a close-up popup of bg_game03_01): its four panes
in a painted frame, the night beyond them, the roofs of the town far below and the window's
outer ledge, where the key of room 202 lies. Broken, the lower panes are a jagged hole, the
shards lying on the inner sill.

States: glass "whole" / "broken"; key (on the outer ledge). The background: broken, the key
taken.
"""
from __future__ import annotations

import math

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import crack, rng
from ..paint import linear
from ..palette import INK, MOON_LIGHT, tone
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, polygon, polyline, rect, url
from ..things.room_keys import tagged_key
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(200, -100), colour=MOON_LIGHT, reach=950, strength=0.18)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

GLASS = (90, 100, 490, 480)
LEDGE_Y = 500                      # the outer ledge's edge, seen through the lower panes
KEY = (334, 518)
FRAME = tone("#5d6a72")


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def outside(pic: Picture):
    x, y, w, h = GLASS
    clip = pic.define_new("clip", lambda i: El("clipPath", rect(x, y, w, h), id=i))
    out = group(rect(x, y, w, h, fill=linear(pic, 0, y, 0, y + h, [(0, "#16202c"),
                                                                    (0.6, "#2c3a4c"),
                                                                    (1, "#141a22")])),
                clip_path=url(clip))
    out.add(circle(470, 170, 30, fill="#d9e2e8", opacity=0.8))
    out.add(circle(470, 170, 60, fill=MOON_LIGHT, opacity=0.2, filter=blur(pic, 16)))
    roofs = [(x, 430), (x, 360), (150, 350), (160, 330), (210, 330), (220, 352), (300, 360),
             (320, 336), (380, 336), (392, 368), (470, 372), (480, 344), (540, 344),
             (560, 370), (x + w, 372), (x + w, 430)]
    out.add(polygon(roofs, fill="#0e131a"))
    for wx, wy in ((176, 358), (350, 352), (508, 362)):
        out.add(rect(wx, wy, 10, 12, fill="#d9b070", opacity=0.55))
    out.add(rect(x, LEDGE_Y - 60, w, 40, fill="#0b0f14", opacity=0.6))
    # The outer ledge: weathered concrete, its far edge where the wall drops away.
    ledge = tone("#6b716f")
    out.add(polygon([(x, LEDGE_Y - 8), (x + w, LEDGE_Y - 8), (x + w, y + h), (x, y + h)],
                    fill=ledge.base))
    out.add(rect(x, LEDGE_Y - 8, w, 10, fill=ledge.light, **ink(LINE_FINE)))
    r = rng("ledge")
    for _ in range(8):
        out.add(circle(x + r.uniform(0, w), LEDGE_Y + r.uniform(10, 70), r.uniform(2, 6),
                       fill=ledge.shadow, opacity=0.6))
    return out


def ledge_key(pic: Picture):
    x, y = KEY
    return tagged_key(pic, x, y, 80, number="202", angle=-10, tag_at=(x - 62, y - 22),
                      tag_angle=-70, light=lit(x, y), weight=LINE)


def hole() -> list[tuple[float, float]]:
    """The jagged hole knocked through the lower panes, round the key."""
    r = rng("window-hole")
    cx, cy = 330, 480
    pts = []
    for k in range(18):
        a = 2 * math.pi * k / 18
        reach = r.uniform(0.8, 1.0) if k % 2 == 0 else r.uniform(0.45, 0.6)
        pts.append((cx + math.cos(a) * 200 * reach, cy + math.sin(a) * 110 * reach))
    return pts


def panes(pic: Picture, state: str):
    x, y, w, h = GLASS
    out = group()
    glass = (rect(x, y, w, h, fill="#a8bfcb", opacity=0.1))
    if state == "whole":
        out.add(glass)
        for k in range(3):
            out.add(polygon([(x + 40 + k * 150, y + h), (x + 150 + k * 150, y),
                             (x + 190 + k * 150, y), (x + 80 + k * 150, y + h)],
                            fill="#ffffff", opacity=0.05))
    else:
        clip = pic.define_new("clip", lambda i: El(
            "clipPath", El("path", d=f"M{x} {y} H{x + w} V{y + h} H{x} Z " + "M" + " L".join(
                f"{px:.1f} {py:.1f}" for px, py in reversed(hole())) + " Z",
                clip_rule="evenodd"), id=i))
        out.add(group(rect(x, y, w, h, fill="#a8bfcb", opacity=0.1), clip_path=url(clip)))
        r = rng("crazing")
        crazing = group(fill="none", stroke="#c9d6dc", stroke_width=1.5, opacity=0.5)
        for px, py in hole()[::2]:
            crazing.add(polyline(crack(r, px, py, r.uniform(30, 90), r.uniform(0, 360), 4)))
        out.add(crazing)
        out.add(polygon(hole(), fill="none", stroke="#dfe8ec", stroke_width=2, opacity=0.7))
        # Shards fallen on the outer ledge.
        for sx, sy, s in ((200, 556, 12), (455, 548, 16), (248, 570, 9), (500, 566, 10)):
            out.add(polygon([(sx - s, sy + 4), (sx + s * 0.3, sy - s * 0.9), (sx + s, sy + 4)],
                            fill="#c5d3d9", opacity=0.85, **ink(1)))
    # The glazing bars and the frame.
    bars = group(stroke=FRAME.base, stroke_width=14, stroke_linecap="square")
    bars.add(line(x + w / 2, y, x + w / 2, y + h * 0.55 if state == "broken" else y + h))
    bars.add(line(x, y + h / 2, x + w * 0.12, y + h / 2) if state == "broken" else
             line(x, y + h / 2, x + w, y + h / 2))
    out.add(bars)
    return out


def frame_and_sill(pic: Picture):
    x, y, w, h = GLASS
    cw, ch = CLOSEUP
    wall = floor03.WARD_WALL
    out = group()
    ring = (f"M0 0 H{cw} V{ch} H0 Z M{x} {y} V{y + h} H{x + w} V{y} Z")
    out.add(El("path", d=ring, fill_rule="evenodd", fill=wall.base))
    out.add(El("path", d=f"M{x - 24} {y - 24} H{x + w + 24} V{y + h + 24} H{x - 24} Z M{x} {y} "
                         f"V{y + h} H{x + w} V{y} Z", fill_rule="evenodd", fill=FRAME.base,
               **ink(LINE)))
    out.add(rect(x, y, w, h, fill="none", **ink(LINE)))
    out.add(form(pic, rect(x - 44, y + h + 20, w + 88, 34, r=4), tone("#b9bcb4"),
                 light=lit(x, y + h), shadow=6, highlight=2))
    return out


def scene(pic: Picture, glass: str = "broken", key: bool = False):
    return group(outside(pic), ledge_key(pic) if key else None, panes(pic, glass),
                 frame_and_sill(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
