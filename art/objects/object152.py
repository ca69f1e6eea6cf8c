"""The director's portrait in its gilt frame."""
from kit.views.bg_game04_06 import FINISH, scene

AT = (50, 170)
SIZE = (170, 220)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
