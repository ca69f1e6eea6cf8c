"""The room behind the bookcase, its column safe open and empty."""
from kit import VIEW
from kit.views.bg_game03_04a import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
