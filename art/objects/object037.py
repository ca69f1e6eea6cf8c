"""The bolted maintenance hatch on the stair hall's left wall."""
from kit.views.bg_game02_04 import FINISH, scene

AT = (90, 280)
SIZE = (90, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
