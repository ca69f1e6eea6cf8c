"""The bedside cabinet's drawer, shut (it fades away as it opens)."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (465, 520)
SIZE = (150, 120)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="closed")))
