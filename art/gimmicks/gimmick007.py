"""The left circuit's power panel: three symbol buttons under a dark status lamp."""
from kit import SIGNAL, SLATE
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, SLATE, SIGNAL, parts.wells_of("gimmick007"), round_wells=True, seed="gimmick007"))
    pic.add(parts.status_lamp(pic, 340, 150))
