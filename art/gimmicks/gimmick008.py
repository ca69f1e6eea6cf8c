"""The elevator's button panel: six round buttons in two columns."""
from kit import CHROME, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, STEEL, CHROME, parts.wells_of("gimmick008"), round_wells=True, seed="gimmick008"))
