"""The sturdy steel box under the slab, its lid shut and locked (it fades away as it opens)."""
from kit.views.bg_game01_01a import FINISH, scene

AT = (80, 430)
SIZE = (300, 270)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, box_state="closed")))
