"""The touch-point handle of staff locker 3: a faint catch of light on its latch."""
from kit import in_view
from kit.room.lockers import locker_latch
from kit.things.tools import handle_glint
from kit.views.bg_game02_01 import LOCKER, P

AT = (590, 150)
SIZE = (150, 640)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *locker_latch(P, *LOCKER))))
