"""Steel boxes standing on the floor, seen from above in one-point perspective: a strongbox
with a keyhole and a padded inside, a toolbox with its handle and tray. Each is drawn shut or
open within the same rectangle (the open lid stands up behind the box, inside `lid_room` px
above it), so one picture of each state covers the other."""
from __future__ import annotations

from ..paint import linear
from ..palette import BRASS, CHROME, INK, SLATE, STEEL, Tone, tone
from ..perspective import Perspective
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, circle, group, line, path, polygon, rect

FOAM = tone("#3b4046")
TOOL_RED = tone("#8a3a2e")


def _side(faces: dict, metal: Tone) -> list[El]:
    out = []
    for name in ("left", "right"):
        if name in faces:
            out.append(polygon(faces[name], fill=metal.shadow, **ink()))
    return out


def _check(state: str) -> None:
    if state not in ("closed", "open"):
        raise ValueError(f"a box is 'closed' or 'open', not {state!r}")


def _lid_up(persp: Perspective, top: list[Point], lid_room: float) -> list[Point]:
    """The lid standing open on the top face's far edge, leaning back, `lid_room` px tall."""
    far_left, far_right = top[0], top[1]
    lean = (far_right[0] - far_left[0]) * 0.03
    return [far_left, far_right, (far_right[0] - lean, far_right[1] - lid_room),
            (far_left[0] + lean, far_left[1] - lid_room)]


def _handle_at(top: list[Point], w: float) -> tuple[float, float, float]:
    mid_far = ((top[0][0] + top[1][0]) / 2, top[0][1])
    mid_near = ((top[2][0] + top[3][0]) / 2, top[2][1])
    return (mid_far[0] + mid_near[0]) / 2, (mid_far[1] + mid_near[1]) / 2, w * 0.18


def lid_handle(persp: Perspective, x: float, y: float, w: float, h: float,
               depth: float = 1.25) -> tuple[float, float, float, float]:
    """The rectangle of the handle on a shut strongbox(x, y, w, h, depth)'s lid."""
    hx, hy, hw = _handle_at(persp.box_faces(x, y, w, h, depth)["top"], w)
    return hx - hw, hy - 8, hw * 2, 12


def strongbox(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
              depth: float = 1.25, state: str = "closed", metal: Tone = STEEL,
              lid_room: float = 40, light=TOP_LEFT) -> El:
    """A sturdy steel box whose front face is (x, y, w, h): riveted, a brass keyhole plate on
    the front, a handle on the lid. "open": the lid stands up behind, and the inside shows a
    dark foam bed (whatever lay in it is drawn over it)."""
    _check(state)
    faces = persp.box_faces(x, y, w, h, depth)
    top = faces["top"]
    out = group(*_side(faces, metal))
    if state == "open":
        out.add(form(pic, polygon(_lid_up(persp, top, lid_room)), metal, light=light,
                     shadow=4, highlight=2))
        out.add(polygon(top, fill=metal.shadow, **ink()))
        cx = sum(p[0] for p in top) / 4
        cy = sum(p[1] for p in top) / 4
        bed = [(p[0] + (cx - p[0]) * 0.16, p[1] + (cy - p[1]) * 0.2) for p in top]
        out.add(polygon(bed, fill=linear(pic, 0, bed[0][1], 0, bed[2][1],
                                         [(0, FOAM.shadow), (1, FOAM.base)])))
        for k in range(1, 6):
            t = k / 6
            a = (bed[3][0] + (bed[2][0] - bed[3][0]) * t, bed[3][1])
            b = (bed[0][0] + (bed[1][0] - bed[0][0]) * t, bed[0][1])
            out.add(line(a[0], a[1], b[0], b[1], stroke=FOAM.light, stroke_width=1, opacity=0.25))
        out.add(polygon(bed, fill="none", **ink(LINE_FINE)))
    else:
        out.add(form(pic, polygon(top), metal, light=light, shadow=4, highlight=2))
        hx, hy, hw = _handle_at(top, w)
        out.add(path(f"M{hx - hw} {hy + 4} q0 -10 {hw * 0.3} -10 h{hw * 1.4} q{hw * 0.3} 0 "
                     f"{hw * 0.3} 10", fill="none", stroke=INK, stroke_width=7,
                     stroke_linecap="round"))
        out.add(path(f"M{hx - hw} {hy + 4} q0 -10 {hw * 0.3} -10 h{hw * 1.4} q{hw * 0.3} 0 "
                     f"{hw * 0.3} 10", fill="none", stroke=CHROME.base, stroke_width=3.5,
                     stroke_linecap="round"))
    out.add(form(pic, rect(x, y, w, h, r=3), metal, light=light, shadow=max(4, h * 0.06),
                 highlight=2))
    out.add(rect(x + 6, y + 5, w - 12, h - 10, r=2, fill="none", stroke=metal.shadow,
                 stroke_width=2))
    for rx in (x + 12, x + w - 12):
        for ry in (y + 12, y + h - 12):
            out.add(circle(rx, ry, 3.2, fill=metal.light, **ink(LINE_FINE * 0.7)))
    kx, ky = x + w / 2, y + h * 0.42
    plate = rect(kx - w * 0.07, ky - h * 0.2, w * 0.14, h * 0.42, r=4)
    out.add(form(pic, plate, BRASS, light=light, shadow=2, highlight=1, line=LINE_FINE))
    out.add(circle(kx, ky - h * 0.03, w * 0.018 + 1.5, fill=INK))
    out.add(path(f"M{kx} {ky - h * 0.03} l-{w * 0.012 + 1} {h * 0.13} h{w * 0.024 + 2} Z",
                 fill=INK))
    return out


def toolbox(pic: Picture, persp: Perspective, x: float, y: float, w: float, h: float,
            depth: float = 1.3, state: str = "closed", metal: Tone = TOOL_RED,
            lid_room: float = 30, light=TOP_LEFT) -> El:
    """A steel toolbox whose front face is (x, y, w, h): a ridged lid with a folding handle and
    two latches. "open": the lid stands up behind, and a grey tray shows inside (the tools in
    it are drawn over it)."""
    _check(state)
    faces = persp.box_faces(x, y, w, h, depth)
    top = faces["top"]
    out = group(*_side(faces, metal))
    if state == "open":
        out.add(form(pic, polygon(_lid_up(persp, top, lid_room)), metal, light=light, shadow=4,
                     highlight=2))
        out.add(polygon(top, fill=INK, **ink()))
        cx = sum(p[0] for p in top) / 4
        tray = [(p[0] + (cx - p[0]) * 0.06, p[1] + (4 if i < 2 else -2)) for i, p in
                enumerate(top)]
        out.add(polygon(tray, fill=linear(pic, 0, tray[0][1], 0, tray[2][1],
                                          [(0, SLATE.shadow), (1, SLATE.base)]), **ink(LINE_FINE)))
        mid = [((tray[0][0] + tray[1][0]) / 2, tray[0][1]), ((tray[3][0] + tray[2][0]) / 2, tray[3][1])]
        out.add(line(mid[0][0], mid[0][1], mid[1][0], mid[1][1], stroke=SLATE.light,
                     stroke_width=2, opacity=0.5))
    else:
        out.add(form(pic, polygon(top), metal, light=light, shadow=4, highlight=2))
        for k in (0.33, 0.66):
            a = (top[3][0] + (top[2][0] - top[3][0]) * k, top[3][1])
            b = (top[0][0] + (top[1][0] - top[0][0]) * k, top[0][1])
            out.add(line(a[0], a[1], b[0], b[1], stroke=metal.shadow, stroke_width=3))
        mx = (top[2][0] + top[3][0]) / 2
        my = (top[0][1] * 0.45 + top[2][1] * 0.55)
        hw = w * 0.2
        for colour, width in ((INK, 8), (CHROME.base, 4.5)):
            out.add(path(f"M{mx - hw} {my + 3} v-9 h{hw * 2} v9", fill="none", stroke=colour,
                         stroke_width=width, stroke_linejoin="round", stroke_linecap="round"))
    out.add(form(pic, rect(x, y, w, h, r=3), metal, light=light, shadow=max(4, h * 0.07),
                 highlight=2))
    out.add(line(x + 4, y + h * 0.22, x + w - 4, y + h * 0.22, stroke=metal.shadow,
                 stroke_width=2))
    for lx in (x + w * 0.2, x + w * 0.8):
        out.add(form(pic, rect(lx - w * 0.045, y - 2, w * 0.09, h * 0.34, r=2), CHROME,
                     light=light, shadow=2, highlight=1, line=LINE_FINE))
    return out


