"""Inside the theatre's two locked cabinets (close-up popups spare020 and spare022): steel
shelves seen face on in the cabinet's dark, what they still hold, and the one thing the
player takes, lying on the middle shelf (a picture over the popup's own, taken with it).

    INSTRUMENTS.scene(pic, item=True)     # spare020, the fuse in it
    SPECIMENS.scene(pic)                  # spare022, the penlight taken
"""
from __future__ import annotations

from dataclasses import dataclass

from ..filters import blur
from ..finish import ViewFinish
from ..light import Light
from ..noise import blob, rng
from ..paint import linear
from ..palette import CHROME, ENAMEL, GLASS, INK, PAPER, STEEL, tone
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path, rect
from ..things.glassware import bottle, jar
from ..things.medical import fuse, penlight
from ..ui.frames import closeup_frame
from . import floor03

SHELVES = (250, 400, 560)          # the shelves' tops
INSIDE = (56, 60, 568, 580)


@dataclass(frozen=True)
class CabinetCloseUp:
    kind: str                                   # "instruments" or "specimens"
    item_at: tuple[float, float, float, float]  # the item node's rectangle (LAYOUT.md)

    @property
    def light(self) -> Light:
        return Light(source=(340, -120), colour=floor03.VIEWER_LIGHT, reach=950, strength=0.2)

    @property
    def finish(self) -> ViewFinish:
        return ViewFinish(self.light, grain=0.06, vignette=0.45, size=CLOSEUP)

    def lit(self, x: float, y: float):
        return self.light.toward(x, y)

    def carcass(self, pic: Picture) -> El:
        w, h = CLOSEUP
        x, y, iw, ih = INSIDE
        out = group(rect(0, 0, w, h, fill=ENAMEL.shadow))
        out.add(rect(x, y, iw, ih, fill=linear(pic, 0, y, 0, y + ih, [(0, "#141a1e"),
                                                                       (1, "#262e33")]),
                     **ink(LINE)))
        for sy in SHELVES:
            out.add(rect(x, sy, iw, 12, fill=CHROME.shadow, **ink(LINE_FINE)))
            out.add(rect(x, sy, iw, 3, fill=CHROME.light, opacity=0.5))
            out.add(rect(x + 10, sy + 12, iw - 20, 26, fill=INK, opacity=0.45,
                         filter=blur(pic, 6)))
        return out

    def contents(self, pic: Picture) -> El:
        r = rng(self.kind)
        out = group()
        x, _, iw, _ = INSIDE
        if self.kind == "instruments":
            for sy in SHELVES:
                cx = x + 24
                while cx < x + iw - 70:
                    roll = r.random()
                    ix, iy, iw2, ih2 = self.item_at
                    if sy == SHELVES[1] and ix - 40 < cx < ix + iw2 + 10:
                        cx = ix + iw2 + 20
                        continue
                    if roll < 0.35:
                        out.add(form(pic, rect(cx, sy - 30, 90, 30, r=4), CHROME,
                                     light=(-1, -1), shadow=4, highlight=2, line=LINE_FINE))
                        cx += 104
                    elif roll < 0.65:
                        out.add(form(pic, ellipse(cx + 26, sy - 24, 26, 24), PAPER,
                                     light=(-1, -1), shadow=4, highlight=2, line=LINE_FINE))
                        out.add(ellipse(cx + 26, sy - 24, 8, 24, fill=PAPER.shadow))
                        cx += 64
                    else:
                        out.add(bottle(pic, cx, sy - 80, 34, 80, liquid="#6f5a3a", level=0.4,
                                       line=LINE_FINE))
                        cx += 48
        else:
            for sy in SHELVES:
                cx = x + 20
                while cx < x + iw - 90:
                    ix, iy, iw2, ih2 = self.item_at
                    if sy == SHELVES[1] and ix - 80 < cx < ix + iw2 + 4:
                        cx = ix + iw2 + 14
                        continue
                    jw, jh = r.uniform(70, 96), r.uniform(90, 120)
                    out.add(jar(pic, cx, sy - jh, jw, jh, line=LINE_FINE))
                    # What floats in it, blurred by the murky fluid: a shape, nothing more.
                    out.add(path(blob(r, cx + jw / 2, sy - jh * 0.4, jw * 0.22, jh * 0.16),
                                 fill=tone("#8f8a6a").shadow, opacity=0.7,
                                 filter=blur(pic, 2)))
                    out.add(rect(cx + 4, sy - jh * 0.75, jw - 8, jh * 0.7, r=6,
                                 fill="#7f8f5a", opacity=0.18))
                    cx += jw + r.uniform(12, 26)
        return out

    def item(self, pic: Picture) -> El:
        x, y, w, h = self.item_at
        if self.kind == "instruments":
            return fuse(pic, x + 12, y + h * 0.8, w - 24, angle=-2, light=(-1, -1))
        return penlight(pic, x + 10, y + h * 0.66, w - 20, angle=-3, light=(-1, -1))

    def scene(self, pic: Picture, item: bool = False) -> El:
        return group(self.carcass(pic), self.contents(pic), self.item(pic) if item else None)

    def frame(self, pic: Picture) -> El:
        return closeup_frame(pic)


INSTRUMENTS = CabinetCloseUp("instruments", (260, 300, 160, 100))
SPECIMENS = CabinetCloseUp("specimens", (230, 320, 220, 100))
