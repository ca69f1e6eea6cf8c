"""The flight down to the second floor, stepping away to the left under its rail."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (20, 660)
SIZE = (250, 320)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
