"""Furniture built of blocks (kit.room.blocks) in the room's own metres, in the views'
one-point perspective: each slab, leg and back a box whose visible faces are shaded by the
view's light, so a room full of tables and chairs stands right without placing each corner by
hand.

    S = Space()
    table_solid(pic, S, -0.6, 0.3, 1.6, 3.2, WOOD)      # a table 0.9 m wide, 1.6 m deep
    chair(pic, S, 0.8, 2.4, "left", STEEL)              # a chair, its sitter facing left
"""
from __future__ import annotations

from ..palette import Tone
from ..space import Space
from ..style import LINE_FINE, TOP_LEFT
from ..svg import El, Picture, group
from .blocks import block


def table_solid(pic: Picture, space: Space, x0: float, x1: float, z0: float, z1: float,
                top: Tone, legs: Tone | None = None, height: float = 0.75,
                thickness: float = 0.04, apron: float = 0.08, leg: float = 0.05,
                light=TOP_LEFT) -> El:
    """A table x0..x1 wide and z0..z1 deep, `height` high: four legs, an apron under the top
    (`apron` deep), the top slab."""
    legs = legs or top
    out = group()
    low = height - thickness
    for lx, lz in ((x0 + 0.04, z1 - 0.04), (x1 - 0.04 - leg, z1 - 0.04), (x0 + 0.04, z0 + 0.04 + leg),
                   (x1 - 0.04 - leg, z0 + 0.04 + leg)):
        out.add(block(pic, space, (lx, lx + leg), (0, low), (lz - leg, lz),
                      legs, light=light, line=LINE_FINE).group)
    if apron:
        out.add(block(pic, space, (x0 + 0.03, x1 - 0.03), (low - apron, low),
                      (z0 + 0.03, z1 - 0.03), legs, light=light, line=LINE_FINE).group)
    out.add(block(pic, space, (x0, x1), (low, height), (z0, z1), top, light=light).group)
    return out


def chair(pic: Picture, space: Space, x: float, z: float, facing: str, seat: Tone,
          frame: Tone | None = None, light=TOP_LEFT, size: float = 0.44) -> El:
    """A plain chair standing with its seat's centre at (x, z), its sitter facing `facing`:
    "left", "right", "away" (the back toward the eye) or "toward". Legs, seat, back."""
    frame = frame or seat
    half = size / 2
    x0, x1, z0, z1 = x - half, x + half, z - half, z + half
    seat_h, back_h, leg = 0.45, 0.92, 0.035
    back = {"left": (x1 - 0.04, x1, z0, z1), "right": (x0, x0 + 0.04, z0, z1),
            "away": (x0, x1, z0, z0 + 0.04), "toward": (x0, x1, z1 - 0.04, z1)}
    if facing not in back:
        raise ValueError(f"a chair faces 'left', 'right', 'away' or 'toward', not {facing!r}")
    bx0, bx1, bz0, bz1 = back[facing]
    parts = []
    for lx, lz in ((x0, z1), (x1 - leg, z1), (x0, z0 + leg), (x1 - leg, z0 + leg)):
        parts.append((lz, block(pic, space, (lx, lx + leg), (0, seat_h - 0.04), (lz - leg, lz),
                                frame, light=light, line=LINE_FINE).group))
    seat_el = block(pic, space, (x0, x1), (seat_h - 0.05, seat_h), (z0, z1),
                    seat, light=light, line=LINE_FINE).group
    back_el = block(pic, space, (bx0, bx1), (seat_h + 0.12, back_h), (bz0, bz1),
                    seat, light=light, line=LINE_FINE).group
    posts = [block(pic, space, (px, px + leg), (seat_h, back_h - 0.02), (pz - leg, pz),
                   frame, light=light, line=LINE_FINE).group
             for px, pz in _back_posts(facing, bx0, bx1, bz0, bz1, leg)]
    out = group(*[el for _, el in sorted(parts, key=lambda p: -p[0])])
    # The back goes over the seat when it stands between the seat and the eye.
    back_nearer = {"away": True, "toward": False, "right": x > 0, "left": x < 0}[facing]
    if back_nearer:
        out.add(seat_el, *posts, back_el)
    else:
        out.add(*posts, back_el, seat_el)
    return out


def _back_posts(facing: str, bx0: float, bx1: float, bz0: float, bz1: float,
                leg: float) -> list[tuple[float, float]]:
    if facing in ("left", "right"):
        return [(bx0, bz1), (bx0, bz0 + leg)]
    return [(bx0, bz1), (bx1 - leg, bz1)]
