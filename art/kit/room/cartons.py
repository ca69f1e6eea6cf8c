"""Cardboard cartons in the room's metres (kit.room.solids): taped shut, a label stuck on, the
corners crushed, or standing open with their four flaps out; and a heap of them, stacked and
leaning, drawn from the back and the bottom up so nearer and higher ones cover the others."""
from __future__ import annotations

from ..noise import rng
from ..palette import CARDBOARD, INK, PAPER, Tone, mix, tone
from ..style import LINE, LINE_FINE, TOP_LEFT, form
from ..svg import El, Picture, group, line, polygon
from .solids import Eye, solid

TAPE = tone("#a99a7a")


def carton(pic: Picture, eye: Eye, x0: float, x1: float, h0: float, h1: float, z0: float,
           z1: float, board: Tone = CARDBOARD, flaps: str = "taped", label: bool = True,
           light=TOP_LEFT, seed: int | str = 1, line_width: float = LINE) -> El:
    """A carton x0..x1, h0..h1, z0..z1: `flaps` "taped" (shut, tape over the top and down the
    front), "open" (its four flaps standing out round the dark inside) or "none" (a plain
    lid, as in the middle of a stack)."""
    r = rng(seed)
    shade = tone(mix(board.base, "#3b3226", r.uniform(0, 0.25)))
    out = group(solid(pic, eye, x0, x1, h0, h1, z0, z1, shade, light=light, line=line_width))
    a = eye.at
    mid = (x0 + x1) / 2
    tape_w = min(0.06, (x1 - x0) * 0.12)
    top_visible = h1 < eye.height
    if flaps == "open" and top_visible:
        inset = 0.015
        inside = [a(x0 + inset, h1, z1 - inset), a(x1 - inset, h1, z1 - inset),
                  a(x1 - inset, h1, z0 + inset), a(x0 + inset, h1, z0 + inset)]
        out.add(polygon(inside, fill=mix(shade.shadow, INK, 0.55), stroke=INK,
                        stroke_width=LINE_FINE, stroke_linejoin="round"))
        lift = (z1 - z0) * 0.45
        for flap in ([a(x0, h1, z1), a(x1, h1, z1), a(x1, h1 + lift, z1 + 0.05), a(x0, h1 + lift, z1 + 0.05)],
                     [a(x0, h1, z0), a(x0, h1, z1), a(x0 - lift * 0.35, h1 + lift * 0.7, z1),
                      a(x0 - lift * 0.35, h1 + lift * 0.7, z0)],
                     [a(x1, h1, z1), a(x1, h1, z0), a(x1 + lift * 0.35, h1 + lift * 0.7, z0),
                      a(x1 + lift * 0.35, h1 + lift * 0.7, z1)],
                     [a(x0, h1, z0), a(x1, h1, z0), a(x1, h1 + lift * 0.6, z0 - lift * 0.7),
                      a(x0, h1 + lift * 0.6, z0 - lift * 0.7)]):
            out.add(form(pic, polygon(flap), shade, light=light, shadow=3, highlight=1.5,
                         line=LINE_FINE))
        return out
    if flaps == "taped":
        if top_visible:
            out.add(polygon([a(mid - tape_w, h1, z1), a(mid + tape_w, h1, z1),
                             a(mid + tape_w, h1, z0), a(mid - tape_w, h1, z0)],
                            fill=TAPE.base, opacity=0.8))
            seam = (a(mid, h1, z1), a(mid, h1, z0))
            out.add(line(*seam[0], *seam[1], stroke=INK, stroke_width=1, opacity=0.5))
        drop = (h1 - h0) * 0.3
        out.add(polygon([a(mid - tape_w, h1, z0), a(mid + tape_w, h1, z0),
                         a(mid + tape_w, h1 - drop, z0), a(mid - tape_w, h1 - drop, z0)],
                        fill=TAPE.base, opacity=0.8))
    if label and (x1 - x0) > 0.25:
        lx = x0 + (x1 - x0) * r.uniform(0.12, 0.5)
        lh = h0 + (h1 - h0) * r.uniform(0.25, 0.45)
        lw, lt = (x1 - x0) * 0.3, (h1 - h0) * 0.22
        out.add(polygon([a(lx, lh + lt, z0), a(lx + lw, lh + lt, z0), a(lx + lw, lh, z0),
                         a(lx, lh, z0)], fill=PAPER.base, stroke=INK, stroke_width=1, opacity=0.9))
        for k in range(2):
            ly = lh + lt * (0.65 - k * 0.3)
            p, q = a(lx + lw * 0.12, ly, z0), a(lx + lw * (0.8 - k * 0.25), ly, z0)
            out.add(line(*p, *q, stroke="#3a4450", stroke_width=1.4, opacity=0.7))
    # A crushed corner: a crease across the front.
    if r.random() < 0.5:
        cx = x0 if r.random() < 0.5 else x1
        p, q = a(cx, h1 - (h1 - h0) * 0.35, z0), a(cx + (0.08 if cx == x0 else -0.08), h1, z0)
        out.add(line(*p, *q, stroke=shade.shadow, stroke_width=2, opacity=0.8))
    return out


def heap(pic: Picture, eye: Eye, boxes: list[tuple[float, float, float, float, float, float]],
         board: Tone = CARDBOARD, light=TOP_LEFT, seed: int | str = "heap") -> El:
    """Cartons (x0, x1, h0, h1, z0, z1 each), drawn far ones first and, among those as far,
    low ones first, so the heap covers itself as it would."""
    out = group()
    order = sorted(range(len(boxes)), key=lambda k: (-boxes[k][5], boxes[k][2]))
    for k in order:
        x0, x1, h0, h1, z0, z1 = boxes[k]
        out.add(carton(pic, eye, x0, x1, h0, h1, z0, z1, board=board, light=light,
                       flaps="taped" if h1 < eye.height else "none", seed=f"{seed}{k}"))
    return out
