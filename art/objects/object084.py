"""The medicine fridge, shut on its five-digit dial lock (it fades away as it opens)."""
from kit.views.bg_game03_02 import FINISH, scene

AT = (500, 300)
SIZE = (240, 502)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, fridge_state="closed")))
