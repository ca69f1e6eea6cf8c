"""Room 304: the heap of cartons, the spilled papers, the empty medicine bottles under the bare
bulb."""
from kit import VIEW
from kit.views.bg_game04_04 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
