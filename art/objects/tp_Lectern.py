"""The touch-point handle of the lectern's drawer: a faint catch of light on its knob,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_07 import lectern_knob

AT = (540, 480)
SIZE = (170, 330)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *lectern_knob())))
