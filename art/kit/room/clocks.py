"""Wall clocks: a round face in a metal case with any number of hands, and the same clock with
its face swung open on the compartment behind it."""
from __future__ import annotations

import math
from dataclasses import dataclass

from ..filters import recess
from ..paint import radial
from ..palette import CHROME, INK, PAPER, Tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, polygon


@dataclass(frozen=True)
class ClockHand:
    """A clock hand: where it points (degrees clockwise from 12), its length as a share of
    the face's radius, its width in px and its colour."""
    angle: float
    length: float
    width: float
    colour: str


def hand_shape(cx: float, cy: float, r: float, hand: ClockHand) -> El:
    """One hand as a tapering blade with a short tail, pointing from the centre (cx, cy)."""
    a = math.radians(hand.angle)
    ux, uy = math.sin(a), -math.cos(a)        # along the hand
    nx, ny = -uy, ux                          # across it
    tip, tail, half = r * hand.length, r * 0.16, hand.width / 2
    pts = [(cx - ux * tail + nx * half * 0.8, cy - uy * tail + ny * half * 0.8),
           (cx + ux * tip * 0.82 + nx * half, cy + uy * tip * 0.82 + ny * half),
           (cx + ux * tip, cy + uy * tip),
           (cx + ux * tip * 0.82 - nx * half, cy + uy * tip * 0.82 - ny * half),
           (cx - ux * tail - nx * half * 0.8, cy - uy * tail - ny * half * 0.8)]
    return polygon(pts, fill=hand.colour, **ink(LINE_FINE))


def clock_face(pic: Picture, cx: float, cy: float, r: float, face: Tone = PAPER,
               ticks: int = 12, numerals: bool = False) -> El:
    """A clock's dial: the paper face aged toward its rim, the hour and minute ticks."""
    out = group(circle(cx, cy, r, fill=radial(pic, cx - r * 0.2, cy - r * 0.25, r * 1.2,
                                              [(0, face.light), (0.6, face.base),
                                               (1, face.shadow)])))
    marks = group(stroke=INK, stroke_linecap="round")
    for k in range(60):
        a = math.radians(k * 6)
        big = k % (60 // ticks) == 0
        inner = r * (0.8 if big else 0.88)
        marks.add(line(cx + math.sin(a) * inner, cy - math.cos(a) * inner,
                       cx + math.sin(a) * r * 0.93, cy - math.cos(a) * r * 0.93,
                       stroke_width=max(1, r * (0.035 if big else 0.012))))
    out.add(marks)
    if numerals:
        for k in range(4):
            a = math.radians(k * 90)
            out.add(circle(cx + math.sin(a) * r * 0.66, cy - math.cos(a) * r * 0.66, r * 0.05,
                           fill=INK))
    return out


def wall_clock(pic: Picture, cx: float, cy: float, r: float, hands: list[ClockHand],
               case: Tone = CHROME, face: Tone = PAPER, light=TOP_LEFT) -> El:
    """A round wall clock of radius r (case included) centred on (cx, cy): the case, its glass,
    the face and the hands, drawn in the order given (the last on top), and the centre pin."""
    face_r = r * 0.84
    out = group(form(pic, circle(cx, cy, r), case, light=light, shadow=r * 0.09,
                     highlight=r * 0.03))
    out.add(circle(cx, cy, r * 0.9, fill=case.shadow, **ink(LINE_FINE)))
    out.add(clock_face(pic, cx, cy, face_r, face))
    for hand in hands:
        out.add(hand_shape(cx, cy, face_r, hand))
    out.add(circle(cx, cy, max(3, r * 0.05), fill=case.base, **ink(LINE_FINE)))
    # The glass: a pale crescent of reflection toward the light.
    lx, ly = light
    out.add(path(f"M{cx - face_r * 0.75} {cy - face_r * 0.2} "
                 f"A{face_r * 0.8} {face_r * 0.8} 0 0 1 {cx + face_r * 0.2} {cy - face_r * 0.75} "
                 f"A{face_r * 0.9} {face_r * 0.9} 0 0 0 {cx - face_r * 0.75} {cy - face_r * 0.2} Z",
                 fill="#ffffff", opacity=0.22,
                 transform=f"rotate({math.degrees(math.atan2(ly, lx)) + 135:.1f} {cx} {cy})"))
    out.add(circle(cx, cy, face_r, fill="none", **ink(LINE)))
    return out


def clock_opened(pic: Picture, cx: float, cy: float, r: float, hands: list[ClockHand],
                 case: Tone = CHROME, face: Tone = PAPER, light=TOP_LEFT) -> El:
    """The wall_clock(cx, cy, r) with its face swung open on a hinge at its left: the case's
    rim round a dark hollow, the face standing out edge-on to the left, inside the same circle
    of radius r (so the open clock covers what the shut one did)."""
    face_r = r * 0.84
    out = group(form(pic, circle(cx, cy, r), case, light=light, shadow=r * 0.09,
                     highlight=r * 0.03))
    out.add(circle(cx, cy, r * 0.9, fill=case.shadow, **ink(LINE_FINE)))
    out.add(circle(cx, cy, face_r, fill=radial(pic, cx + r * 0.1, cy + r * 0.15, face_r,
                                               [(0, "#2a2f33"), (1, INK)]),
                   filter=recess(pic, 8, 6, 0.9)))
    out.add(circle(cx, cy, face_r, fill="none", **ink(LINE)))
    # The hinge and the face, seen almost edge-on as it stands open toward the viewer.
    hx = cx - face_r * 0.98
    out.add(form(pic, ellipse(hx - face_r * 0.02, cy, face_r * 0.2, face_r * 0.98), case,
                 light=light, shadow=3, highlight=1.5))
    out.add(ellipse(hx - face_r * 0.05, cy, face_r * 0.15, face_r * 0.9, fill=face.shadow,
                    **ink(LINE_FINE)))
    for hand in hands[:1]:
        out.add(line(hx - face_r * 0.05, cy, hx - face_r * 0.05 + face_r * 0.04,
                     cy - face_r * 0.6 * hand.length, stroke=hand.colour,
                     stroke_width=max(2, hand.width * 0.5), stroke_linecap="round"))
    for dy in (-0.6, 0.6):
        out.add(form(pic, El("rect", x=hx - 4, y=cy + face_r * dy - 8, width=10, height=16,
                             rx=2), case, light=light, shadow=2, highlight=1, line=LINE_FINE))
    return out
