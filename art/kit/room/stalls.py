"""A toilet stall: its partition and door seen straight on from the restroom, and inside it the
toilet with its cistern on the wall, the lid on or lifted off (the cistern's open top seen from
above, its water and float inside; whatever lies in it is drawn over)."""
from __future__ import annotations

from ..paint import linear
from ..palette import CHROME, INK, SIGNAL, Tone, mix, tone
from ..perspective import Perspective
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, PathData, Picture, circle, ellipse, group, line, path, polygon, rect
from .washbasins import PORCELAIN

LAMINATE = tone("#6e7a73")


def stall_front(pic: Picture, x: float, y: float, w: float, h: float,
                door: tuple[float, float, float, float], panel: Tone = LAMINATE,
                light=TOP_LEFT) -> El:
    """The partition (x, y, w, h) standing on its feet, and in it the door (x, y, w, h): its
    hinges, the lock's turn and the red "occupied" disc, a gap beneath it."""
    dx, dy, dw, dh = door
    out = group(form(pic, rect(x, y, w, h), panel, light=light, shadow=5, highlight=2))
    out.add(rect(dx - 3, dy - 3, dw + 6, dh + 3, fill=INK))
    out.add(form(pic, rect(dx, dy, dw, dh, r=2), panel, light=light, shadow=6, highlight=2))
    out.add(rect(dx + dw * 0.1, dy + dh * 0.08, dw * 0.8, dh * 0.84, fill="none",
                 stroke=panel.shadow, stroke_width=2, opacity=0.7))
    for hy in (dy + dh * 0.12, dy + dh * 0.86):
        out.add(form(pic, rect(dx - dw * 0.02, hy, dw * 0.06, dh * 0.05, r=2), CHROME,
                     light=light, shadow=1.5, highlight=1, line=LINE_FINE))
    lx, ly = dx + dw * 0.86, dy + dh * 0.46
    out.add(form(pic, rect(lx - dw * 0.05, ly - dh * 0.05, dw * 0.1, dh * 0.1, r=3), CHROME,
                 light=light, shadow=1.5, highlight=1, line=LINE_FINE))
    out.add(circle(lx, ly - dh * 0.012, dw * 0.028, fill=SIGNAL.base, **ink(LINE_FINE * 0.6)))
    out.add(rect(lx - dw * 0.035, ly + dh * 0.07, dw * 0.07, dh * 0.02, r=1, fill=CHROME.shadow,
                 **ink(LINE_FINE * 0.6)))
    return out


def cistern(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
            depth: float = 1.08, lid: bool = True, body: Tone = PORCELAIN,
            light=TOP_LEFT, weight: float = LINE) -> El:
    """The cistern whose front is (x, y, w, h), its back lying `depth` times as far off: the
    lid on it overhanging a little, or lifted off on the open tank (its inner walls, the water
    and the float, the flush valve rising from it)."""
    faces = persp.box_faces(x, y, w, h, depth)
    out = group()
    for side in ("left", "right"):
        if side in faces:
            out.add(polygon(faces[side], fill=body.shadow, **ink(weight)))
    top = faces.get("top")
    if lid and top:
        over = w * 0.03
        lid_top = [(top[0][0] - over, top[0][1] - 2), (top[1][0] + over, top[1][1] - 2),
                   (top[2][0] + over, top[2][1] - 2), (top[3][0] - over, top[3][1] - 2)]
        out.add(form(pic, rect(x, y, w, h, r=3), body, light=light, shadow=6, highlight=2,
                     line=weight))
        out.add(form(pic, polygon(lid_top), body, light=light, shadow=3, highlight=2,
                     line=weight))
        out.add(form(pic, rect(x - over, y - 2, w + 2 * over, h * 0.12, r=2), body, light=light,
                     shadow=2, highlight=1.5, line=weight))
        out.add(form(pic, rect(x + w * 0.82, y + h * 0.34, w * 0.1, h * 0.1, r=2), CHROME,
                     light=light, shadow=1.5, highlight=1, line=LINE_FINE))
        return out
    if top:
        out.add(polygon(top, fill=mix(body.shadow, INK, 0.4), **ink(weight)))
        rim = w * 0.03
        inner = [(top[0][0] + rim, top[0][1] + rim * 0.4), (top[1][0] - rim, top[1][1] + rim * 0.4),
                 (top[2][0] - rim, top[2][1] - rim * 0.6), (top[3][0] + rim, top[3][1] - rim * 0.6)]
        out.add(polygon(inner, fill=linear(pic, 0, inner[0][1], 0, inner[2][1],
                                           [(0, INK), (1, "#2b393c")])))
        water = [(p[0], p[1] + (inner[2][1] - inner[0][1]) * 0.35) for p in inner[:2]] + inner[2:]
        out.add(polygon(water, fill="#3d5457", opacity=0.9))
        mx = (inner[0][0] + inner[1][0]) / 2
        my = (inner[0][1] + inner[2][1]) / 2
        out.add(line(mx - w * 0.25, my, mx + w * 0.05, my - h * 0.05, stroke=CHROME.shadow,
                     stroke_width=3))
        out.add(ellipse(mx - w * 0.28, my + 2, w * 0.07, h * 0.05, fill=mix(CHROME.shadow,
                                                                          "#7a6a4a", 0.3),
                        **ink(LINE_FINE)))
        out.add(rect(mx + w * 0.12, my - h * 0.1, w * 0.06, h * 0.14, r=2, fill=CHROME.shadow,
                     **ink(LINE_FINE)))
    out.add(form(pic, rect(x, y, w, h, r=3), body, light=light, shadow=6, highlight=2,
                 line=weight))
    return out


def toilet_bowl(pic: Picture, x: float, y: float, w: float, h: float, seat: Tone = PORCELAIN,
                light=TOP_LEFT, weight: float = LINE) -> El:
    """The bowl seen from above and in front, in (x, y, w, h): the seat's ring round the dark
    water, the lid raised against the cistern behind, the pedestal going down to the floor."""
    cx = x + w / 2
    ring_h = h * 0.42
    pedestal = (PathData().M(cx - w * 0.34, y + ring_h * 0.5)
                .C(cx - w * 0.3, y + h * 0.55, cx - w * 0.12, y + h * 0.62, cx - w * 0.13,
                   y + h * 0.8)
                .Q(cx - w * 0.14, y + h * 0.95, cx - w * 0.22, y + h).H(cx + w * 0.22)
                .Q(cx + w * 0.14, y + h * 0.95, cx + w * 0.13, y + h * 0.8)
                .C(cx + w * 0.12, y + h * 0.62, cx + w * 0.3, y + h * 0.55, cx + w * 0.34,
                   y + ring_h * 0.5).Z())
    out = group(form(pic, path(pedestal), seat, light=light, shadow=6, highlight=2,
                     line=weight))
    out.add(form(pic, ellipse(cx, y + ring_h / 2, w / 2, ring_h / 2), seat, light=light,
                 shadow=4, highlight=2, line=weight))
    out.add(ellipse(cx, y + ring_h * 0.52, w * 0.32, ring_h * 0.3, fill=linear(
        pic, 0, y, 0, y + ring_h, [(0, INK), (1, "#34474a")]), **ink(max(1, weight * 0.7))))
    return out

