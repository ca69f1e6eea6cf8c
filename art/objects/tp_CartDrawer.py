"""The touch-point handle of the anaesthesia cart's drawer: a faint catch of light on its
pull, nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_05 import drawer_pull

AT = (20, 620)
SIZE = (200, 110)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *drawer_pull())))
