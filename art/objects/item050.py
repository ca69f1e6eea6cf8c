"""The blood bag lying on a shelf of the open medicine fridge."""
from kit.views.bg_game03_02 import FINISH, scene

AT = (545, 400)
SIZE = (115, 120)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, bag=True)))
