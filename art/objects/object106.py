"""The left half of the lighting panel under the film viewers, its rocker switch."""
from kit.views.bg_game03_05a import FINISH, scene

AT = (135, 720)
SIZE = (240, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
