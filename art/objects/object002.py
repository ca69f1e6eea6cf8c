"""The slab in the morgue's foreground with the second body under its sheet."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (60, 650)
SIZE = (500, 130)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
