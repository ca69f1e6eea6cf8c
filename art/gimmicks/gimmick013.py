"""The tool chest's lid: sixteen lamp buttons in four rows of four."""
from kit import RUST, STEEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, RUST, STEEL, parts.wells_of("gimmick013"), round_wells=True, seed="gimmick013"))
