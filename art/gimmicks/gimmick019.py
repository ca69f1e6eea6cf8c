"""The pedestal's glass case: five picture tiles to set in order behind the glass."""
from kit import BRASS, WOOD
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, WOOD, BRASS, seed="gimmick019"))
    x0, y0 = screens.TILE_SLOTS[0][:2]
    x1 = screens.TILE_SLOTS[-1][0] + screens.TILE_SLOTS[-1][2]
    h = screens.TILE_SLOTS[0][3]
    pic.add(parts.well(pic, x0, y0, x1 - x0, h, WOOD))
    pic.add(parts.glass_case(pic, x0 - 24, y0 - 24, x1 - x0 + 48, h + 48))
