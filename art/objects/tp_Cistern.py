"""The touch-point handle of the cistern's lid: a faint catch of light along its front edge."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game02_03a import CISTERN

AT = (200, 380)
SIZE = (350, 200)


def draw(pic):
    x, y, w, _ = CISTERN
    pic.add(in_view(AT, handle_glint(pic, x + w * 0.1, y - 4, w * 0.8, 8)))
