"""The reception lobby with the main entrance open on the night and the lost-property box
open and empty."""
from kit import VIEW
from kit.views.bg_game02_02 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
