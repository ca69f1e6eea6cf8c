"""The second-floor landing once everything on it is opened: the window broken, the door of
room 202 standing open, the shutter to the surgical wing raised."""
from kit import VIEW
from kit.views.bg_game03_01 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
