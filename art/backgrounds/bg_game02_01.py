"""The first-floor corridor as it is once everything is opened, taken and raised: the
restroom doorway open, the shutter rolled up on the corridor to the lobby, staff locker 3 and
both doors of the cleaning cupboard open and empty."""
from kit import VIEW
from kit.views.bg_game02_01 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
