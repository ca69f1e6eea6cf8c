"""The morgue, as it is once everything in it is opened: the door open on the corridor, the
cabinet's drawer pulled out and empty, the sheet's corner gone so the hanging arm shows."""
from kit import VIEW
from kit.views.bg_game01_01 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
