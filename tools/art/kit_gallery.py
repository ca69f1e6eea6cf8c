#!/usr/bin/env python3
"""Draws every part of the art kit on a few sample pictures and lays them out on one labelled
sheet: what the kit looks like before you draw with it.

    kit_gallery.py --out /tmp/kit.png
"""
from __future__ import annotations

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art_sources import render_png, use_kit  # noqa: E402
from contact_sheet import sheet  # noqa: E402

use_kit(Path(__file__).resolve().parents[2] / "art")

from kit import *  # noqa: E402,F403  (the gallery shows all of it)


def room(pic):
    light = Light(source=(560, -40), colour=TUBE_LIGHT, reach=1000)
    pic.add(ceiling(pic, -60, 810, 70, 0, (375, 420), NIGHT))
    pic.add(wall(pic, 0, 70, 750, 630, paint=MOSS, lower=SLATE, peel=0.6, seed=3))
    pic.add(skirting(pic, 0, 678, 750, tone=SLATE))
    pic.add(tiled_floor(pic, -60, 810, 700, 1000, (375, 420), tiles_across=9, tiles_deep=4,
                        second=tone("#4c5a58"), seed=2))
    pic.add(light.shadow(pic, [(40, 690), (240, 690), (240, 260), (40, 260)], length=120))
    pic.add(door(pic, 40, 240, 200, 460, light=light.toward(140, 470)))
    pic.add(door(pic, 540, 240, 200, 460, state="open", hinge="right"))
    pic.add(window(pic, 300, 110, 150, 110, lit=None, broken=True, panes=(3, 2)))
    pic.add(cabinet(pic, 280, 520, 220, 180, rows=2, light=light.toward(390, 600)))
    pic.add(wall_shelf(pic, 290, 330, 200))
    pic.add(box(pic, 310, 250, 80, 80))
    pic.add(box(pic, 400, 265, 70, 65, style="metal", tone=STEEL, lid="open"))
    pic.add(tube_light(pic, 420, 76, 240))
    pic.add(hanging_lamp(pic, 150, 70, 60, lit=True))
    pic.add(light.contact(pic, 380, 960, 260, 30))
    pic.add(gurney(pic, 150, 760, 460, 220))
    pic.add(body_under_sheet(pic, 150, 786, 460, drape=70))
    pic.add(light.wash(pic))
    film(pic)


def things(pic):
    pic.add(rect(0, 0, pic.width, pic.height, fill=SLATE.base))
    pic.add(key(pic, 40, 60, 160))
    pic.add(key(pic, 260, 60, 140, angle=20, kind="flat", metal=CHROME))
    pic.add(card(pic, 440, 30, 200, 126, chip=True))
    pic.add(card(pic, 440, 180, 200, 126, tone=ENAMEL, photo=True, stripe=False))
    pic.add(note(pic, 40, 160, 220, 300, angle=-4, torn=True, seed=5))
    pic.add(note(pic, 270, 180, 150, 200, ruled=False, writing=2, angle=6, seed=8))
    pic.add(segment_digits("0429", 280, 400, 70, ghost=0.12))
    pic.add(stroke_text("7A3", 480, 340, 60, colour=BRASS.base))
    pic.add(stroke_text("1985", 480, 420, 50, colour=BRASS.light, hand=3))
    pic.add(drawer_front(pic, 650, 330, 90, 56, keyhole=True, handle="cup"))
    pic.add(drawer_open(pic, 660, 410, 70, 40))


def shelves(pic):
    pic.add(rect(0, 0, pic.width, pic.height, fill=NIGHT.base))
    pic.add(shelf_unit(pic, 30, 30, 260, 440, levels=4))
    for level in shelf_levels(30, 440, 4)[:3]:
        pic.add(box(pic, 60, level - 70, 90, 70, tone=CARDBOARD))
    pic.add(door(pic, 330, 40, 200, 430, leaf=WOOD, window=False, state="closed", hinge="right"))


def letters(pic):
    pic.add(rect(0, 0, pic.width, pic.height, fill=INK))
    pic.add(stroke_text("ABCDEFGHIJKLM", 20, 20, 40, colour=SAGE.light))
    pic.add(stroke_text("NOPQRSTUVWXYZ", 20, 80, 40, colour=SAGE.light))
    pic.add(stroke_text("0123456789-/", 20, 140, 40, colour=BRASS.base, hand=7))
    pic.add(segment_digits("0123456789", 20, 200, 50, ghost=0.12))


def perspective(pic):
    """A room shell round its back wall, with the parts that stand in perspective."""
    view = Perspective()
    pic.add(room_shell(pic, (110, 86, 640, 640), view, paint=MOSS, floor=SLATE, seed="gallery"))
    pic.add(glass_doors(pic, 456, 252, 148, 210, seed="gallery"))
    pic.add(card_reader(pic, 342, 402, 46, 66))
    pic.add(wall_clock(pic, 240, 200, 70, [ClockHand(0, 0.6, 14, INK),
                                          ClockHand(120, 0.9, 8, SIGNAL.base)]))
    pic.add(stairs_up(pic, view, 300, 420, 520, steps=14))
    pic.add(table(pic, view, 60, 772, 300, 1.24, rim=5))
    pic.add(strongbox(pic, view, 420, 820, 150, 70, depth=1.3, state="open"))
    pic.add(toolbox(pic, view, 600, 860, 130, 60, depth=1.2))
    pic.add(floor_drain(pic, [(420, 700), (560, 700), (600, 760), (400, 760)]))


def morgue_things(pic):
    """The small things and the freezer doors of the morgue."""
    pic.add(rect(0, 0, pic.width, pic.height, fill=SLATE.base))
    pic.add(freezer_door(pic, 20, 20, 150, 150, rust=0.8))
    pic.add(freezer_open(pic, 230, 20, 150, 150))
    pic.add(clock_opened(pic, 470, 95, 70, []))
    pic.add(vial(pic, 580, 30, 40, 100))
    pic.add(bottle(pic, 630, 20, 50, 110, liquid="#6f5a3a"))
    pic.add(jar(pic, 690, 50, 50, 80))
    pic.add(crowbar(pic, 40, 220, 260, angle=8))
    pic.add(screwdriver(pic, 330, 210, 200, angle=-6))
    pic.add(syringe(pic, 540, 210, 190, angle=4, filled=0.7))
    pic.add(matchbox(pic, 30, 330, 120, 70, drawer=0.5))
    pic.add(tag(pic, 180, 300, 70, 110, angle=6, string=(215, 280)))
    pic.add(clipboard(pic, 270, 300, 120, 170))
    for k in range(1, 7):
        pic.add(dice_face(pic, 410 + (k - 1) % 3 * 56, 300 + (k - 1) // 3 * 56, 48, k,
                          drawn=k % 2 == 0))
    pic.add(hand(pic, 590, 290, 70, 84, "fist", arm_from=(625, 250)))
    pic.add(hand(pic, 670, 290, 70, 84, "open", arm_from=(705, 250)))


def outdoors(pic):
    pic.add(night_sky(pic, 420, seed="gallery"))
    pic.add(moon(pic, 560, 90, 30))
    pic.add(bare_tree(120, 440, 360, lean=5, seed="gallery"))
    pic.add(street_lamp(pic, 420, 470, 300))
    pic.add(iron_fence(0, 360, 750, 120, gate=(500, 680)))


SAMPLES = [("room", (750, 1000), room), ("things", (750, 500), things),
           ("shelves", (560, 500), shelves), ("letters", (620, 270), letters),
           ("outdoors", (750, 500), outdoors), ("perspective", (750, 1000), perspective),
           ("morgue things", (750, 500), morgue_things)]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--cell", type=int, default=620)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for name, size, draw in SAMPLES:
            pic = Picture(name, *size)
            draw(pic)
            files.append(Path(folder) / f"{name}.png")
            files[-1].write_bytes(render_png(pic.to_svg()))
        args.out.write_bytes(render_png(sheet(files, 3, args.cell)))
    print(f"{args.out}: {len(SAMPLES)} samples of the kit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
