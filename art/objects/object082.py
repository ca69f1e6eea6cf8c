"""The supply box, its lid on (it fades away as it opens)."""
from kit.views.bg_game03_02 import FINISH, scene

AT = (30, 606)
SIZE = (300, 294)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, box_state="closed")))
