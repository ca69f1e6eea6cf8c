"""The first-floor restroom once the blood has been washed away and the key under the basin
taken: the wet patch on the tiles, the dark behind the pipes empty."""
from kit import VIEW
from kit.views.bg_game02_03 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
