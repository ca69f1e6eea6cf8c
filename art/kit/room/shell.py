"""The box of a room in one-point perspective: the back wall seen straight on, the side walls,
the ceiling and the tiled floor around it out to the frame; the lower walls glazed in tiles as
a hospital's are, up to a dado whose line runs round the room."""
from __future__ import annotations

from ..noise import rng
from ..paint import linear
from ..palette import INK, MOSS, NIGHT, SLATE, TILE, Tone, mix
from ..perspective import Perspective
from ..svg import El, Picture, group, line, polygon, rect, url
from .floors import ceiling, tiled_floor
from .walls import wall


def _clip(pic: Picture, points) -> str:
    return url(pic.define_new("clip", lambda i: El("clipPath", polygon(points), id=i)))


def _bounds(points) -> tuple[float, float, float, float]:
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def room_shell(pic: Picture, back: tuple[float, float, float, float],
               persp: Perspective = Perspective(), paint: Tone = MOSS,
               lower: Tone | None = TILE, dado: float = 0.55, floor: Tone = SLATE,
               floor_second: Tone | None = None, roof: Tone = NIGHT,
               tiles_across: int = 8, tiles_deep: int = 5, peel: float = 0.45,
               side_shade: float = 0.45, glazed: bool = True, seed: int | str = 1) -> El:
    """The room around the back wall (x0, y0, x1, y1): `paint` above the dado (its share of
    the back wall's height from the top), `lower` below it, glazed tiles or (`glazed` False)
    a darker paint (None: paint to the floor), a `floor` of tiles (a checkerboard with
    `floor_second`), a ceiling of `roof` panels. The side walls darken toward the frame by
    `side_shade`."""
    x0, y0, x1, y1 = back
    regions = persp.regions(back)
    w, h = persp.frame
    r = rng(seed)
    # A dark base, so no hairline between two faces ever lets the picture's transparency show.
    out = group(rect(0, 0, w, h, fill=INK))
    out.add(group(ceiling(pic, x0, x1, y0, 0, persp.vanish, roof),
                  clip_path=_clip(pic, regions["ceiling"])))
    out.add(group(tiled_floor(pic, x0, x1, y1, h, persp.vanish, tiles_across=tiles_across,
                              tiles_deep=tiles_deep, tone=floor, second=floor_second,
                              seed=f"{seed}-floor"),
                  clip_path=_clip(pic, regions["floor"])))
    dado_y = y0 + (y1 - y0) * dado
    for side, corner_top, corner_dado in (("left", (x0, y0), (x0, dado_y)),
                                          ("right", (x1, y0), (x1, dado_y))):
        points = regions[side]
        bx, by, bw, bh = _bounds(points)
        body = group(clip_path=_clip(pic, points))
        body.add(wall(pic, bx, by, bw, bh, paint=paint, peel=peel * 0.7, stains=0.4, cracks=1,
                      seed=f"{seed}-{side}"))
        bottom = (x0, y1) if side == "left" else (x1, y1)
        if lower is not None:
            band = (persp.sweep(bottom, corner_dado) if side == "left"
                    else persp.sweep(corner_dado, bottom))
            body.add(polygon(band, fill=lower.shadow if glazed else lower.base))
            if glazed:
                body.add(_side_tiles(persp, corner_dado, bottom, side, lower))
            else:
                hit = persp.ray_to_frame(corner_dado)
                body.add(line(corner_dado[0], corner_dado[1], hit[0], hit[1],
                              stroke=lower.light, stroke_width=3, opacity=0.5))
        near = 0 if side == "left" else w
        body.add(polygon(points, fill=linear(pic, corner_top[0], 0, near, 0,
                                             [(0, INK, 0.05), (1, INK, side_shade)])))
        out.add(body)
    out.add(wall(pic, x0, y0, x1 - x0, y1 - y0, paint=paint, lower=None, peel=peel,
                 seed=f"{seed}-back"))
    if lower is not None and glazed:
        out.add(_back_tiles(pic, x0, dado_y, x1 - x0, y1 - dado_y, lower, r))
    elif lower is not None:
        out.add(wall(pic, x0, dado_y, x1 - x0, y1 - dado_y, paint=lower, peel=peel * 0.5,
                     stains=0.2, cracks=0, seed=f"{seed}-dado"))
        out.add(rect(x0, dado_y - 2, x1 - x0, 4, fill=lower.light, opacity=0.5))
    # The corners where walls meet, and the dark seam along the floor and the ceiling.
    seam = dict(stroke=INK, stroke_width=2, opacity=0.8)
    for corner in ((x0, y0), (x1, y0), (x1, y1), (x0, y1)):
        hit = persp.ray_to_frame(corner)
        out.add(line(corner[0], corner[1], hit[0], hit[1], **seam))
    out.add(polygon(regions["back"], fill="none", **seam))
    return out


def _back_tiles(pic: Picture, x: float, y: float, w: float, h: float, tone: Tone, r) -> El:
    """Glazed tiles on the back wall below the dado, a few of them cracked or stained."""
    size = 26
    out = group(rect(x, y, w, h,
                   fill=linear(pic, 0, y, 0, y + h, [(0, tone.base), (1, tone.shadow)])))
    cols, rows = int(w // size) + 1, int(h // size) + 1
    for j in range(rows):
        for i in range(cols):
            roll = r.random()
            if roll < 0.08:
                out.add(rect(x + i * size, y + j * size, size, size,
                           fill=mix(tone.base, "#3b2a1c", 0.4), opacity=0.45))
            elif roll < 0.13:
                out.add(rect(x + i * size, y + j * size, size, size,
                           fill=tone.light, opacity=0.14))
    grout = group(stroke=INK, stroke_width=1.2, opacity=0.45)
    for i in range(1, cols):
        if i * size < w:
            grout.add(line(x + i * size, y, x + i * size, y + h))
    for j in range(1, rows):
        if j * size < h:
            grout.add(line(x, y + j * size, x + w, y + j * size))
    out.add(grout)
    # The capping row at the top of the tiles.
    out.add(rect(x, y - 4, w, 6, fill=tone.light, stroke=INK,
               stroke_width=1.2))
    return out


def _side_tiles(persp: Perspective, top: tuple[float, float], bottom: tuple[float, float],
                side: str, tone: Tone) -> El:
    """The grout lines of the tiles on a side wall: courses along depth lines, joints on
    vertical lines equally spaced in depth."""
    vx, vy = persp.vanish
    w, _ = persp.frame
    grout = group(stroke=INK, stroke_width=1.2, opacity=0.4)
    courses = 9
    for k in range(1, courses):
        y = top[1] + (bottom[1] - top[1]) * k / courses
        a = (top[0], y)
        hit = persp.ray_to_frame(a)
        grout.add(line(a[0], a[1], hit[0], hit[1]))
    edge = -vx if side == "left" else w - vx
    for offset in persp.depth_lines(top[0] - vx, edge, 0.06)[1:]:
        x = vx + offset
        y_top = persp.at_x(top, x)[1]
        y_bottom = persp.at_x(bottom, x)[1]
        grout.add(line(x, y_top, x, y_bottom))
    cap_a = top
    cap_b = persp.ray_to_frame(top)
    grout.add(line(cap_a[0], cap_a[1], cap_b[0], cap_b[1], stroke=tone.light, stroke_width=3,
                   opacity=0.7))
    return grout
