"""The six-digit lock of the machine's cover, its dials numbered 1 to 6 like the films."""
from kit import ENAMEL, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, ENAMEL, STEEL, parts.wells_of("gimmick004"), round_wells=False, seed="gimmick004"))
    for i, (x, y, w, h) in enumerate(parts.parts_of("gimmick004")):
        pic.add(parts.engraved(str(i + 1), x + w / 2, y - 46, 26))
