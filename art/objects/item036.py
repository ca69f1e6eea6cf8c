"""The clean sheet, folded, on the linen cart's upper shelf."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (530, 752)
SIZE = (150, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, sheet=True)))
