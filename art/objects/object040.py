"""The dead elevator with its call panel of six buttons."""
from kit.views.bg_game02_04 import FINISH, scene

AT = (270, 170)
SIZE = (180, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
