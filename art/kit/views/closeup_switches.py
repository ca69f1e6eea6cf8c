"""The lighting panel's two switches close up (close-up popups spare032, the left, and
spare051, the right): a big rocker on its half of the panel, the power symbols on it (a ring
for off at the top, a bar for on below), and the half's lamp, the colour of what its light
brings out on the films. The popup's picture shows the rocker at on, its lamp lit; the
rocker at off, its lamp dark, is a picture over it.

    SPARE032.scene(pic, on=False)
"""
from __future__ import annotations

from dataclasses import dataclass

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..paint import linear
from ..palette import INK, tone
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import El, Picture, circle, group, line, rect
from ..ui.frames import closeup_frame
from . import floor03

SWITCH = (240, 180, 200, 320)          # the Switch node's rectangle
PLATE = tone("#b9c2bf")


@dataclass(frozen=True)
class SwitchCloseUp:
    lamp: str              # the colour of its lamp, lit
    side: str              # "left" or "right": which half of the panel it is

    @property
    def light(self) -> Light:
        return Light(source=(340, -140), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.18)

    @property
    def finish(self) -> ViewFinish:
        return ViewFinish(self.light, grain=0.06, vignette=0.45, size=CLOSEUP)

    def panel(self, pic: Picture) -> El:
        w, h = CLOSEUP
        tiles = floor03.THEATRE_TILE
        out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, tiles.base),
                                                                    (1, tiles.shadow)])))
        grout = group(stroke=INK, stroke_width=2.5, opacity=0.4)
        for k in range(0, w // 90 + 2):
            grout.add(line(k * 90 - 40, 0, k * 90 - 40, h))
        out.add(grout)
        px = 70 if self.side == "left" else 40
        out.add(rect(px + 14, 84, 570, 540, r=12, fill=INK, opacity=0.4, filter=blur(pic, 8)))
        out.add(form(pic, rect(px, 70, 570, 540, r=12), PLATE, light=(0, -1), shadow=8,
                     highlight=3))
        # The seam between the panel's halves runs off the popup on the far side.
        seam = px + 570 if self.side == "left" else px
        out.add(line(seam, 70, seam, 610, stroke=INK, stroke_width=4))
        return out

    def rocker(self, pic: Picture, on: bool) -> El:
        x, y, w, h = SWITCH
        y, h = y + 46, h - 46
        out = group(rect(x + 10, y, w - 20, h - 10, r=18, fill="#22272b", **ink(LINE)))
        top = (x + 22, y + 12, w - 44, (h - 34) / 2)
        bottom = (x + 22, y + 12 + (h - 34) / 2, w - 44, (h - 34) / 2)
        pressed, raised = (bottom, top) if on else (top, bottom)
        out.add(rect(*pressed, r=10, fill=tone("#8e9089").shadow, **ink(LINE_FINE)))
        out.add(form(pic, rect(*raised, r=10), tone("#d4d2c6"), light=(0, -1), shadow=8,
                     highlight=3, line=LINE))
        ring = (x + w / 2, top[1] + top[3] / 2)
        bar = (x + w / 2, bottom[1] + bottom[3] / 2)
        out.add(circle(*ring, 24, fill="none", stroke="#2b3036", stroke_width=8))
        out.add(line(bar[0], bar[1] - 28, bar[0], bar[1] + 28, stroke="#2b3036", stroke_width=9,
                     stroke_linecap="round"))
        return out

    def lamp_light(self, pic: Picture, on: bool) -> El:
        cx, cy = SWITCH[0] + SWITCH[2] / 2, SWITCH[1] + 26
        out = group(circle(cx, cy, 20, fill="#1d2226", **ink(LINE)))
        out.add(circle(cx, cy, 13, fill=self.lamp if on else tone(self.lamp).shadow,
                       **ink(LINE_FINE)))
        if on:
            out.add(circle(cx, cy, 16, fill=self.lamp, opacity=0.45, filter=blur(pic, 3)))
        out.add(circle(cx - 4, cy - 4, 3.5, fill="#ffffff", opacity=0.4))
        return out

    def scene(self, pic: Picture, on: bool = True) -> El:
        return group(self.panel(pic), self.lamp_light(pic, on), self.rocker(pic, on))

    def frame(self, pic: Picture) -> El:
        return closeup_frame(pic)


SPARE032 = SwitchCloseUp(floor03.UV_GLOW, "left")
SPARE051 = SwitchCloseUp(floor03.AMBER_GLOW, "right")
