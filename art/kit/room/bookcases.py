"""A tall bookcase seen face on, its shelves full of books, one book's space missing if asked;
and the same bookcase swung open on a hinge at its side, seen edge on in perspective along
the doorway it hid."""
from __future__ import annotations

from ..noise import rng
from ..palette import INK, Tone
from ..perspective import SideWall
from ..style import LINE, LINE_FINE, TOP_LEFT, form, ink
from ..svg import El, Picture, group, line, polygon, rect
from ..things.books import BINDINGS, book_row


def bookcase_boards(y: float, h: float, levels: int) -> list[float]:
    """The top of each shelf board of bookcase(…, y, …, h, levels), from the top down: what
    the books of each shelf stand on."""
    frame = h * 0.04
    step = (h - 2 * frame) / levels
    return [y + frame + step * (k + 1) - 6 for k in range(levels)]


def bookcase(pic: Picture, x: float, y: float, w: float, h: float, levels: int = 6,
             wood: Tone | None = None, seed: int | str = 1,
             gap: tuple[int, float, float] | None = None, light=TOP_LEFT,
             weight: float = LINE) -> El:
    """The case in the rectangle: a cornice, two uprights, `levels` shelves of books and a
    plinth. `gap` = (shelf index from the top, x from, x to) leaves one book's space empty
    and dark."""
    if wood is None:
        raise ValueError("a bookcase needs its wood's tone")
    frame = h * 0.04
    side = w * 0.05
    out = group(rect(x, y, w, h, fill=INK))
    out.add(rect(x + side, y + frame, w - 2 * side, h - 2 * frame, fill=wood.shadow,
                 opacity=0.45))
    boards = bookcase_boards(y, h, levels)
    step = (h - 2 * frame) / levels
    for k, board in enumerate(boards):
        top = board - step + 14
        out.add(rect(x + side, top - 8, w - 2 * side, step - 6, fill=INK, opacity=0.35))
        stretch = (gap[1], gap[2]) if gap and gap[0] == k else None
        out.add(book_row(pic, x + side + 3, board, w - 2 * side - 6, step * 0.86,
                         seed=f"{seed}-{k}", gap=stretch, light=light, weight=LINE_FINE))
        if stretch:
            out.add(rect(stretch[0], board - step * 0.86, stretch[1] - stretch[0],
                         step * 0.86, fill=INK, opacity=0.85))
        out.add(form(pic, rect(x + side - 2, board, w - 2 * side + 4, 9), wood, light=light,
                     shadow=3, highlight=1.5, line=LINE_FINE))
    for ux in (x, x + w - side):
        out.add(form(pic, rect(ux, y, side, h), wood, light=light, shadow=3, highlight=1.5,
                     line=weight))
    out.add(form(pic, rect(x - w * 0.02, y - frame * 0.4, w * 1.04, frame * 1.4, r=2), wood,
                 light=light, shadow=3, highlight=2, line=weight))
    out.add(form(pic, rect(x, y + h - frame, w, frame, r=1), wood, light=light, shadow=3,
                 highlight=1.5, line=weight))
    return out


def bookcase_swung(pic: Picture, wall: SideWall, levels: int = 6, wood: Tone | None = None,
                   seed: int | str = 1, weight: float = LINE) -> El:
    """The bookcase swung in on its hinge and standing along `wall` (a SideWall from its
    hinge, u 0, to its free end, u 1, v 0 to 1 its foot to its top): its books face the eye
    in perspective, shelf by shelf."""
    if wood is None:
        raise ValueError("a bookcase needs its wood's tone")
    r = rng(seed)
    out = group(polygon(wall.quad(0, 0, 1, 1), fill=INK, **ink(weight)))
    for k in range(levels):
        v0, v1 = 0.04 + 0.92 * k / levels, 0.04 + 0.92 * (k + 1) / levels
        u = 0.02
        while u < 0.98:
            du = r.uniform(0.025, 0.05)
            top = v0 + (v1 - v0) * r.uniform(0.7, 0.95)
            cover = BINDINGS[r.randrange(len(BINDINGS))]
            out.add(polygon(wall.quad(u, v0 + 0.01, min(0.98, u + du), top), fill=cover.shadow,
                            stroke=INK, stroke_width=0.8))
            u += du
        out.add(polygon(wall.quad(0, v0 - 0.008, 1, v0 + 0.01), fill=wood.base,
                        **ink(LINE_FINE * 0.7)))
    out.add(polygon(wall.quad(0.97, 0, 1.0, 1), fill=wood.light, **ink(LINE_FINE)))
    out.add(polygon(wall.quad(0, 0.96, 1, 1.0), fill=wood.base, **ink(LINE_FINE)))
    return out
