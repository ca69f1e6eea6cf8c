"""The surgical wing's corridor once the theatre's doors, the supply box and the medicine
fridge stand open and empty."""
from kit import VIEW
from kit.views.bg_game03_02 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
