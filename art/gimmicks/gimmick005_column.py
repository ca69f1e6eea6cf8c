"""A column of the safe; only its top shows above its window's sill."""
from kit.puzzles import parts, screens

SIZE = (screens.COLUMN_WINDOWS[0][2], screens.COLUMN_LENGTH)


def draw(pic):
    pic.add(parts.column(pic))
