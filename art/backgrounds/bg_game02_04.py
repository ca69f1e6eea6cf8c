"""The first-floor stair hall with the fire on the stairs put out: its soot left on the wall
and the steps, the flight up clear to climb."""
from kit import VIEW
from kit.views.bg_game02_04 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
