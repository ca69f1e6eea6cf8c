"""The touch-point handle of the toolbox: a faint catch of light on its latches."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game01_03 import TOOLBOX

AT = (80, 780)
SIZE = (260, 160)


def draw(pic):
    x, y, w, h, _ = TOOLBOX
    pic.add(in_view(AT, handle_glint(pic, x + w * 0.755, y - 2, w * 0.09, h * 0.34),
                    handle_glint(pic, x + w * 0.155, y - 2, w * 0.09, h * 0.34)))
