"""The clock's red hand, standing on its foot."""
from kit.puzzles import parts, screens

SIZE = screens.hand_size("gimmick002_hand_red")


def draw(pic):
    pic.add(parts.clock_hand(pic, parts.HAND_TONES["red"]))
