"""The director's office with the floor's panel wiped: the blood stays only in its cut lines."""
from kit import VIEW
from kit.views.bg_game04_05 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
