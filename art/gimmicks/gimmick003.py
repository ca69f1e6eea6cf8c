"""The cupboard's keypad lock: four display windows over ten keys."""
from kit import CHROME, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, STEEL, CHROME, parts.wells_of("gimmick003"), round_wells=False, seed="gimmick003"))
    for x, y, w, h in screens.KEYPAD_SLOTS:
        pic.add(parts.well(pic, x, y, w, h, STEEL))
