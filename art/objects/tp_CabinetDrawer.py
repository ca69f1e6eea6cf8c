"""The touch-point handle of the instrument cabinet's drawer: a faint catch of light on its
pull, nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game01_01 import drawer_pull

AT = (450, 470)
SIZE = (160, 100)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *drawer_pull())))
