"""The operating theatre's fittings, seen face on: the big lamp on its arm, the anaesthesia
monitor with its four lamps marked I to IV, the blood pressure monitor with its readouts and
its cuff, the breaker box with its lever and its three symbol buttons."""
from __future__ import annotations

from ..filters import blur
from ..glyphs import segment_digits, segment_width, stroke_text
from ..paint import linear, radial
from ..palette import CHROME, INK, SIGNAL, STEEL, Tone, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, polyline, rect
from ..pictograms import pictogram

MONITOR = tone("#9aa39d")
SCREEN = "#0d1a18"
TRACE = "#6fd39a"
LAMP_DARK = tone("#4b3a2a")
LAMP_LIT = "#ffc76a"
ROMAN = ("I", "II", "III", "IV")


def or_lamp(pic: Picture, cx: float, cy: float, w: float, lit: float = 0.6,
            housing: Tone = CHROME, colour: str = "#eef6ee", light=TOP_LEFT,
            weight: float = LINE) -> El:
    """The theatre lamp's dish centred on (cx, cy), w px across, hanging on its jointed arm
    from above the picture; `lit` (0..1) glows its lens of many bulbs."""
    h = w * 0.28
    out = group(line(cx + w * 0.1, -20, cx + w * 0.05, cy - h * 0.9, stroke=INK,
                     stroke_width=w * 0.07 + 4, stroke_linecap="round"),
                line(cx + w * 0.1, -20, cx + w * 0.05, cy - h * 0.9, stroke=housing.shadow,
                     stroke_width=w * 0.07, stroke_linecap="round"))
    out.add(form(pic, circle(cx + w * 0.05, cy - h * 0.9, w * 0.06), housing, light=light,
                 shadow=3, highlight=1.5, line=weight))
    out.add(form(pic, path(f"M{cx - w / 2} {cy} Q{cx - w * 0.42} {cy - h} {cx} {cy - h} "
                           f"Q{cx + w * 0.42} {cy - h} {cx + w / 2} {cy} Z"), housing,
                 light=light, shadow=h * 0.2, highlight=2, line=weight))
    out.add(ellipse(cx, cy, w / 2, h * 0.3, fill="#2b3236", **ink(weight)))
    for k, (dx, dy) in enumerate(((0, 0), (-0.22, -0.02), (0.22, -0.02), (-0.12, 0.1),
                                  (0.12, 0.1), (0, -0.12))):
        bx, by = cx + dx * w, cy + dy * h * 1.5
        out.add(ellipse(bx, by, w * 0.07, h * 0.09,
                        fill=colour if lit else "#5a6266", opacity=0.4 + 0.6 * lit if lit else 1,
                        **ink(1)))
    if lit:
        out.add(ellipse(cx, cy + h * 0.2, w * 0.6, h * 0.6, fill=colour, opacity=0.2 * lit,
                        filter=blur(pic, max(6, w * 0.08))))
    return out


def anaesthesia_monitor(pic: Picture, x: float, y: float, w: float, h: float,
                        lit: tuple[bool, bool, bool, bool] = (False, False, False, False),
                        numerals: bool = True, light=TOP_LEFT, weight: float = LINE) -> El:
    """The monitor in the rectangle: its grey case, a dark screen with flat green traces, and
    below it a row of four round lamps, marked I to IV when `numerals`, lit where `lit` says.
    lamp_centres() gives where the lamps are."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.05), MONITOR, light=light,
                     shadow=max(3, w * 0.03), highlight=2, line=weight))
    sx, sy, sw, sh = x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.46
    out.add(rect(sx, sy, sw, sh, r=3, fill=SCREEN, **ink(weight)))
    for k, (level, wiggle) in enumerate(((0.28, 0.0), (0.55, 0.12), (0.8, 0.05))):
        ty = sy + sh * level
        pts = []
        steps = 24
        for i in range(steps + 1):
            tx = sx + sw * 0.05 + sw * 0.9 * i / steps
            bump = -sh * wiggle if i % 8 == 4 else 0
            pts.append((tx, ty + bump))
        out.add(polyline(pts, fill="none", stroke=TRACE, stroke_width=max(1, sh * 0.018),
                         opacity=0.7 - 0.15 * k))
    out.add(rect(sx, sy, sw, sh * 0.2, fill="#ffffff", opacity=0.04))
    for k, (cx, cy, r) in enumerate(lamp_centres(x, y, w, h)):
        out.add(circle(cx, cy, r * 1.25, fill=STEEL.shadow, **ink(weight * 0.8)))
        if lit[k]:
            out.add(circle(cx, cy, r, fill=LAMP_LIT, **ink(weight * 0.6)))
            out.add(circle(cx, cy, r * 1.8, fill=LAMP_LIT, opacity=0.35,
                           filter=blur(pic, max(2, r * 0.5))))
        else:
            out.add(circle(cx, cy, r, fill=radial(pic, cx - r * 0.3, cy - r * 0.3, r * 1.3,
                                                  [(0, LAMP_DARK.light), (1, LAMP_DARK.shadow)]),
                           **ink(weight * 0.6)))
        out.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, fill="#ffffff", opacity=0.35))
        if numerals:
            gh = r * 0.8
            out.add(stroke_text(ROMAN[k], cx, cy + r * 1.55, gh, colour="#1b2024",
                                weight=max(1, gh / 7), anchor="middle"))
    return out


def lamp_centres(x: float, y: float, w: float, h: float) -> list[tuple[float, float, float]]:
    """The centres and radii of anaesthesia_monitor(x, y, w, h)'s four lamps, I to IV."""
    r = min(w * 0.06, h * 0.08)
    return [(x + w * (0.2 + 0.2 * k), y + h * 0.68, r) for k in range(4)]


def bp_monitor(pic: Picture, x: float, y: float, w: float, h: float,
               reading: tuple[str, str, str] | None = None, light=TOP_LEFT,
               weight: float = LINE) -> El:
    """The blood pressure monitor's box in the rectangle: a display of three rows, each marked
    by a pictogram instead of a word (a triangle up for the upper pressure, down for the
    lower, a heart for the pulse), the digits of `reading` lit on it or the display dark;
    the hose's socket at its foot. bp_socket() says where the hose leaves it."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.06), MONITOR, light=light,
                     shadow=max(3, w * 0.04), highlight=2, line=weight))
    dx, dy, dw, dh = x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.7
    out.add(rect(dx, dy, dw, dh, r=3, fill="#1a2420" if reading else "#121614", **ink(weight)))
    for k, kind in enumerate(("triangle_up", "triangle_down", "heart")):
        ry = dy + dh * (0.19 + 0.31 * k)
        mark = "#d7e6c8" if reading else "#2c3530"
        out.add(pictogram(kind, dx + dw * 0.16, ry, dh * 0.13, fill=mark))
        digits = reading[k] if reading else "88"
        gh = dh * 0.2
        gx = dx + dw * 0.92 - segment_width("88", gh)
        out.add(segment_digits(digits, gx, ry - gh / 2, gh,
                               on="#b8f0a0" if reading else "#26302a", ghost=0.1 if reading else 0))
    out.add(rect(dx, dy, dw, dh * 0.12, fill="#ffffff", opacity=0.04))
    sx, sy = bp_socket(x, y, w, h)
    out.add(circle(sx, sy, w * 0.06, fill=CHROME.base, **ink(weight * 0.8)))
    for k in range(3):
        out.add(circle(x + w * (0.2 + 0.14 * k), y + h * 0.89, w * 0.035, fill=STEEL.shadow,
                       **ink(weight * 0.6)))
    return out


def bp_socket(x: float, y: float, w: float, h: float) -> tuple[float, float]:
    """Where the hose leaves a bp_monitor(x, y, w, h)."""
    return x + w * 0.78, y + h * 0.89


def breaker_box(pic: Picture, x: float, y: float, w: float, h: float, on: bool = False,
                fuse: bool = False, symbols: tuple[str, ...] = ("heart", "tear", "star"),
                case: Tone = STEEL, light=TOP_LEFT, weight: float = LINE) -> El:
    """A breaker box in the rectangle: its steel case, the big lever (up when `on`), the fuse
    socket (a fuse in it when `fuse`), a red lamp, and a row of buttons bearing `symbols`."""
    out = group(form(pic, rect(x, y, w, h, r=min(w, h) * 0.05), case, light=light,
                     shadow=max(3, w * 0.05), highlight=2, line=weight))
    out.add(rect(x + w * 0.06, y + h * 0.05, w * 0.88, h * 0.9, r=3, fill="none",
                 stroke=case.shadow, stroke_width=max(1.5, w * 0.015)))
    # The lever in its slot, on the left.
    lx, ly, lh = x + w * 0.28, y + h * 0.2, h * 0.42
    out.add(rect(lx - w * 0.05, ly, w * 0.1, lh, r=w * 0.04, fill=INK))
    ky = ly + (lh * 0.1 if on else lh * 0.9)
    out.add(line(lx, ly + lh / 2, lx + w * 0.14, ky, stroke=INK, stroke_width=w * 0.07 + 3,
                 stroke_linecap="round"))
    out.add(line(lx, ly + lh / 2, lx + w * 0.14, ky, stroke=CHROME.base, stroke_width=w * 0.07,
                 stroke_linecap="round"))
    out.add(form(pic, circle(lx + w * 0.14, ky, w * 0.07), tone("#2a2d33"), light=light,
                 shadow=2, highlight=1, line=weight * 0.8))
    # The fuse socket on the right: two clips, a fuse between them or nothing.
    fx, fy, fw, fh = x + w * 0.58, y + h * 0.2, w * 0.24, h * 0.24
    out.add(rect(fx, fy, fw, fh, r=3, fill="#20252a", **ink(weight * 0.8)))
    for cy in (fy + fh * 0.2, fy + fh * 0.8):
        out.add(rect(fx + fw * 0.25, cy - fh * 0.08, fw * 0.5, fh * 0.16, fill=CHROME.shadow))
    if fuse:
        out.add(rect(fx + fw * 0.34, fy + fh * 0.12, fw * 0.32, fh * 0.76, r=2, fill="#c8d6da",
                     opacity=0.85, **ink(weight * 0.6)))
    out.add(circle(x + w * 0.7, y + h * 0.54, w * 0.05, fill=SIGNAL.base if not on else
                   "#57c27a", **ink(weight * 0.6)))
    for k, kind in enumerate(symbols):
        bx, by = x + w * (0.24 + 0.26 * k), y + h * 0.8
        r = min(w * 0.1, h * 0.08)
        out.add(form(pic, circle(bx, by, r), tone("#d4d2c6"), light=light, shadow=2,
                     highlight=1, line=weight * 0.8))
        out.add(pictogram(kind, bx, by, r * 1.1, fill="#3a3f47"))
    return out


def cuff_hose(x0: float, y0: float, x1: float, y1: float, sag: float = 40,
              weight: float = LINE) -> El:
    """The cuff's rubber hose hanging in a curve from (x0, y0) to (x1, y1)."""
    d = f"M{x0} {y0} C{x0} {y0 + sag} {x1} {y1 + sag} {x1} {y1}"
    return group(path(d, fill="none", stroke=INK, stroke_width=weight * 2 + 4),
                 path(d, fill="none", stroke="#3c4144", stroke_width=weight * 2))
