"""The touch-point handle of the supply box: a faint catch of light along its lid's edge,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_02 import lid_edge

AT = (30, 606)
SIZE = (300, 294)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *lid_edge())))
