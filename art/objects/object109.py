"""The specimen cabinet by the back wall, its dial lock under the glass doors."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (560, 330)
SIZE = (170, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
