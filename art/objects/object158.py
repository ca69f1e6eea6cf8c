"""The wall of film viewers across the back of the theatre."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (200, 120)
SIZE = (350, 170)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
