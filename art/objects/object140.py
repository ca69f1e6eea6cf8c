"""The empty medicine bottles rolled about the floor."""
from kit.views.bg_game04_04 import FINISH, scene

AT = (420, 780)
SIZE = (280, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
