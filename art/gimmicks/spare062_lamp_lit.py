"""A monitor lamp of the operating room, lit."""
from kit.puzzles import parts, screens

SIZE = (96, 96)


def draw(pic):
    pic.add(parts.monitor_lamp(pic, lit=True))
