"""A flight of stairs going down beside the viewer, seen from the landing at its top: the steps
descend sideways (to the left or the right) across the picture, from the landing's edge, their
treads lit and stepping down into the dark; the stairwell's far wall shows the flight's stepped
profile, and a handrail on posts follows the flight along that side. Drawn from real step
sizes and the view's eye height, like stairs_up."""
from __future__ import annotations

from dataclasses import dataclass

from ..paint import linear
from ..palette import INK, SLATE, STEEL, Tone
from ..perspective import Perspective
from ..style import LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, Point, group, line, polygon
from .stairs import FOCAL


@dataclass(frozen=True)
class Flight:
    """A flight going down sideways: its top nosing at `lateral` metres from the eye's line
    (negative: left), descending toward `side` (-1 left, 1 right) for `steps` steps, between the
    depths z_near and z_far (metres) from the eye, `eye` metres above the landing."""
    persp: Perspective
    lateral: float
    z_near: float
    z_far: float
    steps: int = 6
    side: int = -1
    eye: float = 1.3
    rise: float = 0.17
    run: float = 0.28

    def at(self, x: float, height: float, z: float) -> Point:
        """The picture point of a place in the world (x across, height up, z deep)."""
        vx, horizon = self.persp.vanish
        return vx + x * FOCAL / z, horizon - (height - self.eye) * FOCAL / z

    def nosing(self, k: int) -> float:
        """The lateral place of the edge of step k (0: the landing's own edge)."""
        return self.lateral + self.side * k * self.run

    def rail_point(self, k: float, height: float = 0.9) -> Point:
        """A point of the handrail, `height` above the nosing of step k, along the far side."""
        return self.at(self.lateral + self.side * k * self.run, height - k * self.rise,
                       self.z_far - 0.05)


def stairs_down(pic: Picture, flight: Flight, stone: Tone = SLATE, fade: float = 0.8,
                light=TOP_LEFT) -> El:
    """The flight: the stairwell's far wall with its stepped profile, the treads from the lowest
    up to the landing's edge, each darker the deeper it lies (`fade`)."""
    f = flight
    out = group()
    # The far wall of the well, facing the viewer, from the landing's level down the profile.
    profile = [f.at(f.nosing(0), 0, f.z_far)]
    for k in range(f.steps):
        profile.append(f.at(f.nosing(k), -(k + 1) * f.rise, f.z_far))
        profile.append(f.at(f.nosing(k + 1), -(k + 1) * f.rise, f.z_far))
    end = f.nosing(f.steps)
    profile += [f.at(end, -(f.steps + 3) * f.rise, f.z_far), f.at(end, 0, f.z_far)]
    top = min(p[1] for p in profile)
    bottom = max(p[1] for p in profile)
    out.add(polygon(profile, fill=linear(pic, 0, top, 0, bottom,
                                         [(0, stone.shadow), (1, INK)]), **ink(LINE_FINE)))
    for k in reversed(range(f.steps)):
        h = -(k + 1) * f.rise
        a, b = f.nosing(k), f.nosing(k + 1)
        tread = [f.at(a, h, f.z_near), f.at(a, h, f.z_far), f.at(b, h, f.z_far),
                 f.at(b, h, f.z_near)]
        out.add(form(pic, polygon(tread), stone, light=light, shadow=3, highlight=2,
                     line=LINE_FINE))
        # The step above throws its edge's shadow over the tread's inner side.
        shade = [tread[0], tread[1], f.at(a + f.side * f.run * 0.3, h, f.z_far),
                 f.at(a + f.side * f.run * 0.3, h, f.z_near)]
        out.add(polygon(shade, fill=INK, opacity=0.35))
        nose = [f.at(b, h, f.z_near), f.at(b, h, f.z_far)]
        out.add(line(*nose[0], *nose[1], stroke=stone.light, stroke_width=3, opacity=0.85))
        dark = fade * k / f.steps
        if dark:
            out.add(polygon(tread, fill=INK, opacity=round(dark, 3)))
    return out


def stair_rail(pic: Picture, flight: Flight, rail: Tone, posts: Tone = STEEL,
               reach: float | None = None, light=TOP_LEFT) -> El:
    """The handrail on its posts along the flight's far side, from the landing's edge down
    over `reach` steps (all of them unless given)."""
    f = flight
    reach = f.steps if reach is None else reach
    out = group()
    for k in range(int(reach) + 1):
        head = f.rail_point(k)
        foot = f.at(f.nosing(k), -k * f.rise, f.z_far - 0.05)
        out.add(line(*foot, *head, stroke=INK, stroke_width=6, stroke_linecap="round"))
        out.add(line(*foot, *head, stroke=posts.base, stroke_width=3, stroke_linecap="round"))
    start, finish = f.rail_point(-0.6), f.rail_point(reach + 0.6)
    out.add(line(*start, *finish, stroke=INK, stroke_width=15, stroke_linecap="round"))
    out.add(line(*start, *finish, stroke=rail.base, stroke_width=10, stroke_linecap="round"))
    out.add(line(start[0], start[1] - 2.5, finish[0], finish[1] - 2.5, stroke=rail.light,
                 stroke_width=2.5, stroke_linecap="round", opacity=0.7))
    return out
