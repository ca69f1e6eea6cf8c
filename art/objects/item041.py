"""The director's card lying on the display case's shelf."""
from kit.views.bg_game04_02 import FINISH, scene

AT = (575, 540)
SIZE = (100, 70)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, card_there=True)))
