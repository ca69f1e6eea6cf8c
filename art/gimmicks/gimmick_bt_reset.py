"""The reset button of the puzzle screens: a round plate with an arrow curling back."""
from kit.puzzles import parts, screens

SIZE = screens.RESET[2:]


def draw(pic):
    pic.add(parts.reset_button(pic))
