"""The small brass key on its tag, lying in the clock's hollow."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (480, 170)
SIZE = (100, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, brass_key=True)))
