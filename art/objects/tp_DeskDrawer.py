"""The touch-point handle of the autopsy desk's drawer: a faint catch of light on its pull."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game01_02 import DRAWER

AT = (440, 530)
SIZE = (220, 110)


def draw(pic):
    x, y, w, h = DRAWER
    half = min(w * 0.36, 110) / 2
    pic.add(in_view(AT, handle_glint(pic, x + w / 2 - half, y + h * 0.58 - 5, half * 2, 10)))
