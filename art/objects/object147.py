"""The director's desk, its middle drawer locked."""
from kit.views.bg_game04_05 import FINISH, scene

AT = (220, 430)
SIZE = (320, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
