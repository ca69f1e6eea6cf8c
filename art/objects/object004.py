"""The instrument cabinet's drawer, shut (it fades away as it opens)."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (450, 470)
SIZE = (160, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="closed")))
