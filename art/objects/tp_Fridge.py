"""The touch-point handle of the medicine fridge: a faint catch of light down its handle,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_02 import fridge_handle

AT = (500, 300)
SIZE = (240, 502)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *fridge_handle())))
