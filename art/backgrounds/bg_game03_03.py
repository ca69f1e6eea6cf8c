"""Room 202, the child's room, once its bedside drawer and its toy chest stand open and
empty."""
from kit import VIEW
from kit.views.bg_game03_03 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
