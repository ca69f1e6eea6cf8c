"""The conference room, everything opened: the whiteboard turned round to its scrawled back,
the table's drawer and the lectern's drawer pulled out and empty."""
from kit import VIEW
from kit.views.bg_game04_07 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
