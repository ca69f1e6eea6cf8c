"""The cracked washbasin under its mirror, its tap shut."""
from kit.views.bg_game02_03 import FINISH, scene

AT = (40, 200)
SIZE = (260, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
