"""The toy chest, its lid shut on its letter-dial lock (it fades away as it opens)."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (430, 645)
SIZE = (290, 315)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, chest_state="closed")))
