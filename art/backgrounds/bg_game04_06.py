"""The director's office, its door side, the red lamp over the door dark."""
from kit import VIEW
from kit.views.bg_game04_06 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
