"""The empty tin bucket on the floor of the cleaning cupboard, behind its open left door."""
from kit.views.bg_game02_01 import FINISH, scene

AT = (18, 800)
SIZE = (104, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_bucket=True)))
