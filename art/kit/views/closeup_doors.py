"""The second floor's locked doors close up (close-up popups spare019, spare024, spare036 and
spare061): each door face on on its stretch of wall, its keyhole under the handle, its room
number on a plate beside it. The popup's own picture shows the door open on what lies
beyond; the shut door is a picture over it, which fades once its key has turned.

    SPARE019.scene(pic, state="closed")
"""
from __future__ import annotations

from dataclasses import dataclass

from ..filters import blur
from ..finish import ViewFinish
from ..glyphs import stroke_text
from ..light import Light
from ..paint import linear
from ..palette import CHROME, INK, Tone, tone
from ..room.doors import door
from ..room.double_doors import double_door, double_door_opening
from ..room.dial_locks import escutcheon
from ..room.stairs import stairs_up
from ..perspective import Perspective
from ..sizes import CLOSEUP
from ..style import LINE, LINE_FINE, form, ink
from ..svg import El, Picture, ellipse, group, line, rect, url
from ..ui.frames import closeup_frame
from . import floor03


@dataclass(frozen=True)
class DoorCloseUp:
    """One door's close-up: `style` "single", "swing" (the theatre's pair) or "fire"; its
    rectangle on the popup (the layout sheet's), its leaf and wall, its number plate (None:
    no plate) and what shows beyond it ("nursery", "study", "theatre", "stairs")."""
    style: str
    rect: tuple[float, float, float, float]
    leaf: Tone
    wall: Tone
    plate: str | None
    beyond: str

    @property
    def light(self) -> Light:
        return Light(source=(340, -120), colour=floor03.TUBE, reach=950, strength=0.2)

    @property
    def finish(self) -> ViewFinish:
        return ViewFinish(self.light, grain=0.06, vignette=0.45, size=CLOSEUP)

    def lit(self, x: float, y: float):
        return self.light.toward(x, y)

    def wall_and_floor(self, pic: Picture) -> El:
        w, h = CLOSEUP
        out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, self.wall.shadow),
                                                                    (0.4, self.wall.base),
                                                                    (1, self.wall.shadow)])))
        out.add(rect(0, h * 0.62, w, h * 0.38, fill=floor03.WARD_DADO.base))
        out.add(rect(0, h * 0.62 - 3, w, 6, fill=floor03.WARD_DADO.light, opacity=0.6))
        out.add(rect(0, self.rect[1] + self.rect[3], w, h, fill=floor03.LINO.shadow))
        return out

    def opening(self) -> tuple[float, float, float, float]:
        x, y, w, h = self.rect
        h -= 3
        if self.style == "single":
            f = max(12, w * 0.07)
            return x + f, y + f, w - 2 * f, h - f
        return double_door_opening(x, y, w, h)

    def beyond_picture(self, pic: Picture) -> El:
        ox, oy, ow, oh = self.opening()
        clip = pic.define_new("clip", lambda i: El("clipPath", rect(ox, oy, ow, oh), id=i))
        out = group(clip_path=url(clip))
        floor_y = oy + oh * 0.82
        if self.beyond == "stairs":
            out.add(rect(ox, oy, ow, oh, fill=INK))
            out.add(stairs_up(pic, Perspective(vanish=(ox + ow / 2, oy + oh * 0.3)),
                              ox + 20, ox + ow - 20, oy + oh - 4, steps=16,
                              stone=tone("#4d5756")))
            return out
        warm = {"nursery": floor03.NIGHT_LIGHT, "study": "#f0d29a",
                "theatre": floor03.VIEWER_LIGHT}[self.beyond]
        wall = {"nursery": floor03.NURSERY_WALL, "study": floor03.STUDY_WALL,
                "theatre": floor03.THEATRE_TILE}[self.beyond]
        out.add(rect(ox, oy, ow, floor_y - oy, fill=wall.shadow))
        if self.beyond == "nursery":
            for k in range(int(ow // 30) + 1):
                out.add(rect(ox + 8 + k * 30, oy, 10, floor_y - oy,
                             fill=floor03.NURSERY_STRIPE.shadow, opacity=0.5))
        elif self.beyond == "theatre":
            for k in range(1, 16):
                out.add(line(ox, oy + k * 30, ox + ow, oy + k * 30, stroke=INK, stroke_width=1.2,
                             opacity=0.35))
            out.add(ellipse(ox + ow / 2, oy + 50, 80, 22, fill=floor03.STEEL_DARK.base,
                            **ink(LINE_FINE)))
        else:
            for k in range(4):
                out.add(rect(ox + 20 + k * 48, oy + 60, 30, floor_y - oy - 80,
                             fill=floor03.SHELF_WOOD.shadow, opacity=0.6))
        out.add(rect(ox, floor_y, ow, oy + oh - floor_y, fill=floor03.BOARDS_SECOND.shadow))
        out.add(ellipse(ox + ow * 0.7, oy + oh * 0.4, ow * 0.5, oh * 0.4, fill=warm,
                        opacity=0.16, filter=blur(pic, 30)))
        out.add(rect(ox, oy, ow, oh, fill=INK, opacity=0.3))
        return out

    def door(self, pic: Picture, state: str) -> El:
        x, y, w, h = self.rect
        h -= 3                  # its outline stays inside the picture's rectangle
        light = self.lit(x + w / 2, y + h / 2)
        if self.style == "single":
            out = group(door(pic, x, y, w, h, leaf=self.leaf, frame=CHROME, state=state,
                             hinge="left", window=True, light=light))
            if state == "open":
                ox, oy, ow, oh = self.opening()
                swing = ow * 0.28
                beyond = self.beyond_picture(pic)
                clip = pic.define_new("clip", lambda i: El("clipPath",
                                                           rect(ox + swing, oy, ow - swing, oh),
                                                           id=i))
                out.add(group(beyond, clip_path=url(clip)))
            else:
                f = max(12, w * 0.07)
                kx, ky = x + w - f - (w - 2 * f) * 0.12, y + f + (h - f) * 0.55
                out.add(escutcheon(pic, kx, ky, h * 0.07, light=light))
            return out
        return double_door(pic, x, y, w, h, state=state, style=self.style, leaf=self.leaf,
                           frame=CHROME, keyhole=True,
                           beyond=self.beyond_picture(pic) if state == "open" else None,
                           light=light, weight=LINE)

    def number_plate(self, pic: Picture) -> El | None:
        if self.plate is None:
            return None
        x, y, w, h = self.rect
        px, py = x + w + 24, y + h * 0.3
        out = group(form(pic, rect(px, py, 92, 46, r=4), tone("#c9c2ad"), light=self.lit(px, py),
                         shadow=3, highlight=1.5, line=LINE_FINE))
        out.add(stroke_text(self.plate, px + 46, py + 11, 24, colour="#2a3340", weight=3.6,
                            anchor="middle"))
        return out

    def scene(self, pic: Picture, state: str = "open") -> El:
        x, y, w, h = self.rect
        shadow = self.light.shadow(pic, [(x, y + h), (x + w, y + h), (x + w, y), (x, y)],
                                   length=30, opacity=0.35)
        return group(self.wall_and_floor(pic), shadow, self.door(pic, state),
                     self.number_plate(pic))

    def frame(self, pic: Picture) -> El:
        return closeup_frame(pic)


SPARE019 = DoorCloseUp("single", (160, 30, 360, 620), floor03.WARD_DOOR, floor03.WARD_WALL,
                       "202", "nursery")
SPARE061 = DoorCloseUp("single", (160, 30, 360, 620), floor03.WARD_DOOR, floor03.WARD_WALL,
                       "203", "study")
SPARE024 = DoorCloseUp("swing", (160, 30, 360, 620), floor03.SCRUB_GREEN, floor03.WARD_WALL,
                       None, "theatre")
SPARE036 = DoorCloseUp("fire", (120, 30, 440, 620), floor03.FIRE_DOOR, floor03.WARD_WALL,
                       None, "stairs")
