"""The specimen cabinet's lock: six arrow dials numbered 1 to 6 like the films."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, parts.wells_of("gimmick015"), round_wells=False, seed="gimmick015"))
    for i, (x, y, w, h) in enumerate(parts.parts_of("gimmick015")):
        pic.add(parts.engraved(str(i + 1), x + w / 2, y - 46, 26))
