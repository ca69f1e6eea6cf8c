"""The freezer wall, as it is once everything is opened and taken: the clock's face swung open
on its empty hollow, the rusted freezer door open on its empty tray, the desk drawer pulled
out and empty."""
from kit import VIEW
from kit.views.bg_game01_02 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
