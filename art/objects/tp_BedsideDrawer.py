"""The touch-point handle of the bedside drawer: a faint catch of light on its knob, nothing
else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_03 import drawer_knob

AT = (465, 520)
SIZE = (150, 120)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *drawer_knob())))
