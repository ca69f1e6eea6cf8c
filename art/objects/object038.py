"""The fire burning on the lower steps of the flight up, its glow and smoke (it goes out once
the extinguisher has been used, leaving the stairs beneath)."""
from kit.views.bg_game02_04 import FINISH, scene

AT = (470, 180)
SIZE = (280, 620)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, burning=True)))
