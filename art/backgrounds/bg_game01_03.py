"""The basement corridor, as it is once its toolbox has been opened and emptied."""
from kit import VIEW
from kit.views.bg_game01_03 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
