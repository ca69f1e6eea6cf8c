"""The nurse-call board on the east hall's right wall, its seventeen buttons and its key box."""
from kit.views.bg_game03_06 import FINISH, scene

AT = (530, 480)
SIZE = (170, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
