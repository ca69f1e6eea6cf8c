"""The things a player carries off the third floor, each drawn to fill a square box like the
morgue floor's (kit.items.floor01): the icon small with the fine line, the item popup large
with its details. Light from the top left, as on every item.

    ITEMS["item043"](pic, x, y, size, weight, detail)
"""
from __future__ import annotations

from ..glyphs import stroke_text
from ..palette import BRASS, CHROME, INK, SHEET, SIGNAL, tone
from ..style import TOP_LEFT, form
from ..svg import Picture, circle, group, path, rect, rotate
from ..things.barcodes import barcode
from ..things.cards import card
from ..things.hearts import heart_model
from ..things.implements import WAX, eraser, rag, scraper, tin
from ..things.keys import key
from ..things.tags import tag
from .floor01 import _diagonal

CARD_CREAM = tone("#cfc8b2")


def item035(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The whiteboard eraser, its felt grey with old ink."""
    return group(eraser(pic, x + s * 0.08, y + s * 0.3, s * 0.84, s * 0.4, light=TOP_LEFT,
                        weight=weight), transform=rotate(-14, x + s / 2, y + s / 2))


def item036(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The clean sheet folded into a thick block, its folded layers showing at the edge."""
    bx, by, bw, bh = x + s * 0.08, y + s * 0.28, s * 0.84, s * 0.46
    out = group()
    out.add(form(pic, path(f"M{bx} {by + bh * 0.3} L{bx + bw * 0.14} {by} H{bx + bw} "
                           f"L{bx + bw * 0.86} {by + bh * 0.3} Z"), SHEET, light=TOP_LEFT,
                 shadow=2, highlight=1.5, line=weight))
    out.add(form(pic, rect(bx, by + bh * 0.3, bw * 0.86, bh * 0.7, r=s * 0.02), SHEET,
                 light=TOP_LEFT, shadow=max(3, s * 0.03), highlight=1.5, line=weight))
    out.add(form(pic, path(f"M{bx + bw * 0.86} {by + bh * 0.3} L{bx + bw} {by} V{by + bh * 0.7} "
                           f"L{bx + bw * 0.86} {by + bh} Z"), SHEET, light=TOP_LEFT,
                 shadow=max(3, s * 0.02), highlight=1, line=weight))
    for k in range(1, 5 if detail else 3):
        ly = by + bh * 0.3 + bh * 0.7 * k / (5 if detail else 3)
        out.add(path(f"M{bx + 4} {ly} Q{bx + bw * 0.43} {ly + (2 if k % 2 else -1)} {bx + bw * 0.86 - 4} "
                     f"{ly}", fill="none", stroke=SHEET.shadow, stroke_width=max(1, weight * 0.6)))
    out.add(path(f"M{bx + bw * 0.5} {by + bh * 0.06} L{bx + bw * 0.42} {by + bh * 0.28}",
                 fill="none", stroke=SHEET.shadow, stroke_width=max(1, weight * 0.6)))
    return out


def item037(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The scraper, its thin steel blade and its red grip."""
    sx, sy, length = _diagonal(x, y, s, 0.84)
    return scraper(pic, sx, sy, length, angle=-45, light=TOP_LEFT, weight=weight)


def _panel_key(pic: Picture, x: float, y: float, s: float, weight: float, mark: str):
    """A control-panel key: a flat steel blade, a red plastic head with the floor mark on it."""
    kx, ky = x + s * 0.28, y + s * 0.62
    out = group(key(pic, kx, ky, s * 0.72, angle=-34, kind="flat", metal=CHROME, light=TOP_LEFT,
                    line=weight))
    head = group(form(pic, rect(kx - s * 0.24, ky - s * 0.17, s * 0.3, s * 0.34, r=s * 0.06),
                      SIGNAL, light=TOP_LEFT, shadow=max(2, s * 0.03), highlight=1.5, line=weight),
                 stroke_text(mark, kx - s * 0.09, ky - s * 0.09, s * 0.16, colour=SHEET.light,
                             weight=max(1.5, s * 0.03), anchor="middle"),
                 transform=rotate(-34, kx, ky))
    out.add(head)
    return out


def item038(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The third-floor shutter key: "3F" on its red head."""
    return _panel_key(pic, x, y, s, weight, "3F")


def _tagged_key(pic: Picture, x: float, y: float, s: float, weight: float, number: str):
    """A brass door key on a manila tag with the room number written on it."""
    kx, ky = x + s * 0.36, y + s * 0.3
    out = group(key(pic, kx, ky, s * 0.6, angle=40, kind="bit", light=TOP_LEFT, line=weight))
    tx, ty, tw, th = x + s * 0.04, y + s * 0.4, s * 0.34, s * 0.5
    out.add(tag(pic, tx, ty, tw, th, angle=-12, string=(kx - s * 0.05, ky + s * 0.03), weight=weight))
    out.add(group(stroke_text(number, tx + tw / 2, ty + th * 0.5, tw * 0.3, colour="#2e3a4c",
                              weight=max(1.4, tw * 0.05), anchor="middle", hand=7),
                  transform=rotate(-12, tx + tw / 2, ty + tw * 0.21)))
    return out


def item039(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The key of room 304 on its tag."""
    return _tagged_key(pic, x, y, s, weight, "304")


def item040(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The dry rag, crumpled."""
    return rag(pic, x + s / 2, y + s * 0.54, s * 0.86, s * 0.52, light=TOP_LEFT, weight=weight)


def item041(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The director's card: cream, the hospital's cross, a gilt edge, the barcode along it."""
    w, h = s * 0.9, s * 0.57
    cx, cy = x + (s - w) / 2, y + (s - h) / 2
    out = group(card(pic, cx, cy, w, h, tone=CARD_CREAM, stripe=False, light=TOP_LEFT),
                transform=rotate(-8, x + s / 2, y + s / 2))
    inner = group(transform=rotate(-8, x + s / 2, y + s / 2))
    inner.add(barcode(cx + w * 0.12, cy + h * 0.55, w * 0.76, h * 0.28, seed="director-card"))
    er = h * 0.1
    ex, ey = cx + w * 0.14, cy + h * 0.24
    inner.add(path(f"M{ex - er * 0.3} {ey - er} h{er * 0.6} v{er * 0.7} h{er * 0.7} v{er * 0.6} "
                   f"h{-er * 0.7} v{er * 0.7} h{-er * 0.6} v{-er * 0.7} h{-er * 0.7} v{-er * 0.6} "
                   f"h{er * 0.7} Z", fill=SIGNAL.shadow))
    inner.add(rect(cx + w * 0.26, cy + h * 0.18, w * 0.5, h * 0.06, r=h * 0.02, fill=BRASS.shadow,
                   opacity=0.8))
    if detail:
        inner.add(rect(cx + w * 0.26, cy + h * 0.3, w * 0.34, h * 0.045, r=h * 0.02,
                       fill=CARD_CREAM.shadow))
    out.add(inner)
    return out


def item043(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The metal heart model: brass plates riveted on steel, its little gauge."""
    return heart_model(pic, x + s * 0.1, y + s * 0.02, s * 0.8, s * 0.94, kind="metal",
                       light=TOP_LEFT, weight=weight)


def item046(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The director's desk key: small and ornate, flecked with the tin's red wax."""
    kx, ky = x + s * 0.26, y + s * 0.64
    out = group(key(pic, kx, ky, s * 0.7, angle=-36, kind="bit", light=TOP_LEFT, line=weight))
    for k, (dx, dy) in enumerate(((0.06, -0.02), (0.3, -0.22), (0.42, -0.3))):
        out.add(circle(kx + s * dx, ky + s * dy, s * (0.025 if k else 0.03), fill=WAX.base,
                       stroke=INK, stroke_width=max(0.8, weight * 0.4)))
    if detail:
        out.add(circle(kx, ky, s * 0.05, fill="none", stroke=BRASS.shadow,
                       stroke_width=max(1, weight * 0.5)))
    return out


def item049(pic: Picture, x: float, y: float, s: float, weight: float, detail: bool):
    """The small tin, its lid sealed round with dark red wax."""
    return tin(pic, x + s * 0.14, y + s * 0.2, s * 0.72, s * 0.62, light=TOP_LEFT, weight=weight)


ITEMS = {"item035": item035, "item036": item036, "item037": item037, "item038": item038,
         "item039": item039, "item040": item040, "item041": item041, "item043": item043,
         "item046": item046, "item049": item049}
