"""The stall's door in its partition."""
from kit.views.bg_game02_03 import FINISH, scene

AT = (470, 180)
SIZE = (220, 520)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
