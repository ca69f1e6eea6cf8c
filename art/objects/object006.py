"""The grate of the floor drain under the slab (it fades away when lifted)."""
from kit.views.bg_game01_01a import FINISH, scene

AT = (430, 640)
SIZE = (260, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drain_state="closed")))
