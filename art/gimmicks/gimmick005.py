"""The safe's front: six windows the columns rise in, the heights 0 to 5 marked between them."""
from kit import BRASS, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, STEEL, BRASS, list(screens.COLUMN_WINDOWS), seed="gimmick005"))
    windows = screens.COLUMN_WINDOWS
    for left, right in zip(windows, windows[1:]):
        gap_centre = (left[0] + left[2] + right[0]) / 2
        pic.add(parts.column_scale(gap_centre, left[1] + left[3]))
