"""The breaker box of the left circuit, high on the back wall."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (600, 130)
SIZE = (120, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
