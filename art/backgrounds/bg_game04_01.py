"""The third-floor landing, everything opened: the shutter raised on the director's corridor,
room 301's door open, the linen cart's cover gone and its shelf empty."""
from kit import VIEW
from kit.views.bg_game04_01 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
