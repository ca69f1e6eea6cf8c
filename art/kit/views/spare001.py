"""spare001, the hanging arm (a close-up popup of bg_game01_01): the slab's steel edge across
the top under the sheet's hem, the body's left arm hanging from under it into the dark, the
hand in the middle: clenched round the staff card, or, once the relaxant has worked, open
with the card lying in the palm. Lit from above left by the morgue's tube.

States: hand "fist" / "open"; card (lying in the open palm). The background: the open hand,
the card taken.
"""
from __future__ import annotations

from ..finish import ViewFinish
from ..light import Light
from ..noise import rng
from ..paint import linear
from ..palette import CHROME, INK, SHEET, STEEL
from ..sizes import CLOSEUP
from ..style import form
from ..svg import Picture, group, line, path, rect, rotate
from ..things.cards import card
from ..things.hands import fist_gap, hand
from ..ui.frames import closeup_frame
from . import floor01

LIGHT = Light(source=(150, -120), colour=floor01.TUBE, reach=900, strength=0.2)
FINISH = ViewFinish(LIGHT, grain=0.06, vignette=0.5, size=CLOSEUP)

SLAB_EDGE = (0, 52, 680, 64)         # the slab's steel edge seen from its side
HEM = 150                            # where the sheet's hem hangs to
ARM_FROM, WRIST = (322, 118), (338, 210)
HAND = (178, 210, 320, 384)          # the hand's box, its wrist at the top middle
CARD = (270, 356, 140, 86, -8)       # the card in the open palm: x, y, w, h, turn


def lit(x: float, y: float):
    return LIGHT.toward(x, y)


def depth(pic: Picture):
    """Below the slab: the dark, and far down the floor's tiles in the light."""
    w, h = CLOSEUP
    out = group(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, INK), (0.55, "#151b22"),
                                                                (1, "#242d33")])))
    grout = group(stroke=INK, stroke_width=3, opacity=0.6)
    for k in range(-3, 9):
        grout.add(line(340 + (k - 3) * 40, 520, 340 + (k - 3) * 140, h))
    for y in (560, 610, 672):
        grout.add(line(0, y, w, y))
    out.add(group(rect(0, 520, w, h - 520, fill=floor01.FLOOR.shadow, opacity=0.6), grout))
    out.add(rect(0, 500, w, 80, fill=linear(pic, 0, 500, 0, 580, [(0, INK), (1, INK, 0)])))
    return out


def slab_and_sheet(pic: Picture):
    x, y, w, h = SLAB_EDGE
    r = rng("hem")
    out = group(form(pic, rect(x - 10, y, w + 20, h), STEEL, light=lit(340, y), shadow=12,
                     highlight=3))
    out.add(rect(x, y + h - 10, w, 10, fill=INK, opacity=0.5))
    out.add(rect(x - 10, y - 30, w + 20, 34, fill=CHROME.shadow))
    # The sheet over the edge, its hem waving, gathered where the arm comes out from under it.
    d = f"M-10 0 H{w + 10} V{HEM - 30}"
    px = w + 10
    while px > -10:
        nx = px - r.uniform(50, 80)
        sag = r.uniform(8, 22)
        d += f" Q{(px + nx) / 2} {HEM - 30 + sag + (26 if 260 < nx < 400 else 0)} {nx} {HEM - 30}"
        px = nx
    d += " Z"
    out.add(form(pic, path(d), SHEET, light=lit(340, 60), shadow=14, highlight=3))
    for fx in range(30, w, 64):
        out.add(path(f"M{fx + r.uniform(-8, 8)} 4 q{r.uniform(-10, 10)} {HEM * 0.4} "
                     f"{r.uniform(-6, 6)} {HEM - 40}", fill="none", stroke=SHEET.shadow,
                     stroke_width=4, stroke_linecap="round", opacity=0.75))
    return out


def held_card(pic: Picture):
    x, y, w, h, turn = CARD
    return group(card(pic, x, y, w, h, tone=floor01.CARD, stripe=True, chip=False, photo=True,
                      light=lit(x, y)), scratches(x, y, w, h),
                 transform=rotate(turn, x + w / 2, y + h / 2))


def scratches(x: float, y: float, w: float, h: float):
    """The photo on the card scratched away: pale gouges over its box."""
    px, py, pw, ph = x + w * 0.08, y + h * 0.16, w * 0.26, h * 0.62
    r = rng("scratch")
    out = group(rect(px, py, pw, ph, fill=SHEET.light, opacity=0.35))
    for _ in range(9):
        ax, ay = px + r.uniform(0, pw), py + r.uniform(0, ph * 0.4)
        out.add(line(ax, ay, ax + r.uniform(-pw * 0.3, pw * 0.3), ay + r.uniform(ph * 0.4, ph * 0.7),
                     stroke="#e9ece4", stroke_width=1.6, opacity=0.8, stroke_linecap="round"))
    return out


def arm(pic: Picture, pose: str, with_card: bool):
    out = group()
    if pose == "fist":
        # The card, held inside: its corner shows below the clenched fingers.
        gx, gy = fist_gap(*HAND)
        out.add(group(card(pic, gx - 54, gy - 52, 96, 62, tone=floor01.CARD, stripe=False,
                           light=lit(gx, gy)), transform=rotate(24, gx, gy)))
    out.add(hand(pic, *HAND, pose=pose, arm_from=ARM_FROM, light=lit(*WRIST)))
    if pose == "open" and with_card:
        out.add(held_card(pic))
    return out


def scene(pic: Picture, pose: str = "open", with_card: bool = False):
    return group(depth(pic), arm(pic, pose, with_card), slab_and_sheet(pic))


def frame(pic: Picture):
    return closeup_frame(pic)
