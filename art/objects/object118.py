"""The desk strewn with the plans of a metal heart."""
from kit.views.bg_game03_04a import FINISH, scene

AT = (400, 480)
SIZE = (320, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
