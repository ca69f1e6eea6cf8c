"""The old coin lying in the open toy chest."""
from kit.views.bg_game03_03 import FINISH, scene

AT = (515, 755)
SIZE = (100, 70)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, coin_in_chest=True)))
