"""The theatre's wall of film viewers close up, the six films lit and the lighting panel
below them."""
from kit import VIEW
from kit.views.bg_game03_05a import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
