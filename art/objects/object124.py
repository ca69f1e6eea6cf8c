"""The stair handrail, crusted black over a stretch of it."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (20, 500)
SIZE = (260, 130)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
