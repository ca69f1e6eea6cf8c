"""The brass cap over the foot of the clock's hands."""
from kit.puzzles import parts, screens

SIZE = (screens.CLOCK_HUB, screens.CLOCK_HUB)


def draw(pic):
    pic.add(parts.clock_hub(pic))
