"""The autopsy desk's drawer, shut and locked (it fades away as it opens)."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (440, 530)
SIZE = (220, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="closed")))
