"""The second floor's east hall with its doors open: room 203 beyond the left wall's door, the
stairs up beyond the fire door."""
from kit import VIEW
from kit.views.bg_game03_06 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
