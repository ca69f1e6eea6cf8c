"""The wall safe with its eight symbol dials."""
from kit.views.bg_game04_06 import FINISH, scene

AT = (540, 260)
SIZE = (160, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
