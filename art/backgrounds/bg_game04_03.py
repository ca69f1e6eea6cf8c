"""Room 301 with its bed made up in the clean sheet, the pillow on it."""
from kit import VIEW
from kit.views.bg_game04_03 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
