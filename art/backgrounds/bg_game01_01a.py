"""Under the slab, as it is once opened: the sturdy box open on its empty foam bed, the drain's
grate lifted off its empty shaft."""
from kit import VIEW
from kit.views.bg_game01_01a import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
