"""The anaesthesia cart's drawer, shut (it fades away as it opens)."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (20, 620)
SIZE = (200, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="closed")))
