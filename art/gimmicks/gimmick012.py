"""The fridge's five-digit dial lock on its enamel door."""
from kit import CHROME, ENAMEL
from kit.puzzles import parts, screens

SIZE = screens.SIZE


def draw(pic):
    pic.add(parts.panel(pic, ENAMEL, CHROME, parts.wells_of("gimmick012"), round_wells=False, seed="gimmick012"))
