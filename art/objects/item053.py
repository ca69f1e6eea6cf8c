"""The old picture book lying in the bedside cabinet's open drawer."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (490, 550)
SIZE = (100, 70)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, book=True)))
