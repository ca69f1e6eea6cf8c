"""spare054, the heart machine with its glass bell lifted back (a close-up popup of the
theatre): the cradle on top of the steel cabinet, a brass tray under it where what the
machine gives drops, and on the right the switch, its knob at the ring (stop) or at the bar
(run). Running, the cradle glows the machine's orange.

States: the cradle "off" / "lit", with on it nothing, the "metal" heart, the "wooden" heart or
the metal heart "opened"; the tray empty, or holding the "capsule" or the "beating" wooden
heart; the switch "stop" / "run". The background: all empty, the switch at run.
"""
from __future__ import annotations

from ..filters import blur, glow
from ..finish import ViewFinish
from ..light import Light
from ..paint import linear, radial
from ..palette import BRASS, CHROME, GLASS, INK, SODIUM, SODIUM_LIGHT
from ..room.heart_machine import MACHINE_STEEL, heart_cradle
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import Picture, circle, ellipse, group, line, path, rect, rotate
from ..things.capsules import brass_capsule
from ..things.hearts import heart_model
from ..ui.frames import closeup_frame
from . import floor03

LIGHT = Light(source=(340, -160), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.45, size=CLOSEUP)

CRADLE = (340, 450, 220, 200)          # centre x, foot, width, height
HEART = (340, 255, 150)                # where a heart lies on it: centre and size
TRAY = (230, 480, 220, 110)
SWITCH = (520, 420, 120, 150)


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def cabinet(pic: Picture):
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=floor03.THEATRE_TILE.shadow))
    # The bell, lifted back on its hinge behind the cradle: faint glass, its brass ring.
    out.add(path("M150 230 V120 Q150 40 340 40 Q530 40 530 120 V230 Z",
                 fill=linear(pic, 150, 0, 530, 0, [(0, GLASS.light, 0.18), (1, GLASS.shadow, 0.2)]),
                 **ink(LINE)))
    out.add(form(pic, rect(140, 222, 400, 18, r=4), BRASS, light=lit(340, 230), shadow=3,
                 highlight=1.5))
    out.add(form(pic, rect(40, 440, 600, 240), MACHINE_STEEL, light=lit(340, 440), shadow=10,
                 highlight=3))
    out.add(rect(30, 430, 620, 20, r=4, fill=BRASS.base, **ink(LINE)))
    for k in range(4):
        out.add(line(80, 620 + k * 12, 200, 620 + k * 12, stroke=INK, stroke_width=3,
                     opacity=0.6))
    return out


def tray(pic: Picture, holds: str | None):
    x, y, w, h = TRAY
    out = group(form(pic, path(f"M{x} {y + 20} H{x + w} L{x + w - 18} {y + h} H{x + 18} Z"),
                     BRASS, light=lit(x, y), shadow=6, highlight=2, line=LINE))
    out.add(ellipse(x + w / 2, y + 28, w / 2 - 14, 18, fill=linear(pic, 0, y + 10, 0, y + 46,
                                                                     [(0, INK), (1, "#3a3224")]),
                    **ink(LINE_FINE)))
    if holds == "capsule":
        out.add(brass_capsule(pic, x + w / 2, y + 44, 130, angle=-6, light=lit(x, y)))
    elif holds == "beating":
        cx, cy = x + w / 2, y + 54
        out.add(ellipse(cx, cy, 64, 38, fill=SODIUM_LIGHT, opacity=0.35, filter=blur(pic, 5)))
        out.add(heart_model(pic, cx - 40, cy - 46, 80, 84, kind="wooden", light=lit(cx, cy)))
        for side in (-1, 1):
            out.add(path(f"M{cx + side * 58} {cy - 18} q{side * 10} 18 0 36", fill="none",
                         stroke=SODIUM_LIGHT, stroke_width=4, stroke_linecap="round",
                         opacity=0.9))
            out.add(path(f"M{cx + side * 72} {cy - 26} q{side * 14} 26 0 52", fill="none",
                         stroke=SODIUM_LIGHT, stroke_width=3, stroke_linecap="round",
                         opacity=0.6))
    return out


def cradle(pic: Picture, state: str, holds: str | None):
    cx, base, w, h = CRADLE
    out = group(heart_cradle(pic, cx, base, w, h, lit=state == "lit", light=lit(cx, base - h)))
    hx, hy, size = HEART
    kind = {"metal": "metal", "opened": "open", "wooden": "wooden"}.get(holds or "")
    if kind:
        out.add(heart_model(pic, hx - size * 0.45, hy - size / 2, size * 0.9, size, kind=kind,
                            light=lit(hx, hy)))
    return out


def switch(pic: Picture, state: str):
    x, y, w, h = SWITCH
    cx, cy = x + w / 2, y + h * 0.55
    out = group(form(pic, rect(x + 4, y + 4, w - 8, h - 8, r=12), CHROME, light=lit(x, y),
                     shadow=5, highlight=2))
    out.add(circle(x + w * 0.25, y + h * 0.2, 10, fill="none", stroke="#2b3036", stroke_width=4))
    out.add(line(x + w * 0.75, y + h * 0.12, x + w * 0.75, y + h * 0.28, stroke="#2b3036",
                 stroke_width=5, stroke_linecap="round"))
    out.add(circle(cx, cy, 38, fill="#2a2e33", **ink(LINE)))
    turn = -40 if state == "stop" else 40
    knob = group(form(pic, rect(cx - 12, cy - 46, 24, 60, r=10), MACHINE_STEEL,
                      light=lit(cx, cy), shadow=4, highlight=2, line=LINE),
                 circle(cx, cy - 38, 4, fill=SODIUM.base if state == "run" else "#5a3a22"),
                 transform=rotate(turn, cx, cy))
    out.add(knob)
    return out


def scene(pic: Picture, cradle_state: str = "off", on_cradle: str | None = None,
          in_tray: str | None = None, switch_state: str = "run"):
    return group(cabinet(pic), tray(pic, in_tray), cradle(pic, cradle_state, on_cradle),
                 switch(pic, switch_state))


def frame(pic: Picture):
    return closeup_frame(pic)
