"""The key glinting far behind the pipes under the basin."""
from kit.views.bg_game02_03 import FINISH, scene

AT = (100, 640)
SIZE = (140, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_key=True)))
