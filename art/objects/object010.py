"""The freezer door with the rusted latch, shut (it fades away as it opens)."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (70, 250)
SIZE = (260, 270)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, freezer_state="closed")))
