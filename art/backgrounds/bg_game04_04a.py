"""Into the heap of room 304, everything opened: the carton's flaps out and the tool chest's
lid up, both empty."""
from kit import VIEW
from kit.views.bg_game04_04a import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
