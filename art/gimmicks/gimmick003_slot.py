"""One window of the keypad's display; the digit entered is a label."""
from kit.puzzles import parts, screens

SIZE = screens.KEYPAD_SLOTS[0][2:]


def draw(pic):
    pic.add(parts.display_slot(pic))
