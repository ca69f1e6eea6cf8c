"""The director's corridor, everything opened: the director's double door open on his lit
office, the display case open and empty."""
from kit import VIEW
from kit.views.bg_game04_02 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
