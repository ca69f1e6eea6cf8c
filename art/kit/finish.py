"""The finish of a view: its one light's wash, then grain and vignette, laid over the background
and, clipped to their shapes, over each of the view's object pictures, so an object lies on the
background pixel for pixel and no lighter patch gives it away.

    FINISH = ViewFinish(Light(source=(420, 30), colour=TUBE_LIGHT))     # in kit/views/<view>.py
    FINISH.background(pic)                                              # the background's last call
    pic.add(FINISH.object(pic, AT, drawer(pic), silhouette=rect(...)))  # an object picture

The grain is unstitched (kit.filters.grain), so its specks depend on the place only, and every
gradient is in the view's coordinates: the same pixel of the view gets the same finish in
every picture drawn over it.
"""
from __future__ import annotations

from dataclasses import dataclass

from .filters import grain, vignette
from .light import Light
from .placement import in_view
from .sizes import VIEW
from .svg import El, Picture, group, rect, url


@dataclass(frozen=True)
class ViewFinish:
    light: Light | None
    grain: float = 0.07
    vignette: float = 0.6
    size: tuple[float, float] = VIEW     # the background's size: the finish covers it all

    def layers(self, pic: Picture, clip: str | None = None) -> list[El]:
        """The wash, grain and vignette over the view, each clipped to `clip` (a clipPath id)
        when given; a clip on each layer keeps the grain's overlay blending with what lies
        beneath it."""
        out = []
        if self.light is not None:
            out.append(self.light.wash(pic, size=self.size))
        out.append(grain(pic, self.grain, size=self.size, stitch=False))
        out.append(vignette(pic, self.vignette, size=self.size))
        if clip:
            for layer in out:
                layer.set(clip_path=url(clip))
        return out

    def background(self, pic: Picture) -> None:
        """What every background of the view ends with."""
        pic.add(*self.layers(pic))

    def object(self, pic: Picture, at: tuple[float, float], *elements: El,
               silhouette: El | list[El] | None = None) -> El:
        """An object picture: `elements` drawn in view coordinates, finished like the
        background within `silhouette` (shapes in view coordinates; None: the whole rectangle
        `at` + the picture's size, for an object that covers its rectangle)."""
        shapes = silhouette if isinstance(silhouette, list) else [silhouette]
        if silhouette is None:
            shapes = [rect(at[0], at[1], pic.width, pic.height)]
        clip = pic.define_new("clip", lambda i: El("clipPath", *shapes, id=i))
        return in_view(at, group(*elements), *self.layers(pic, clip))
