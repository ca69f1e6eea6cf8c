"""The touch-point handle of the display case: a faint catch of light on its door's catch,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_02 import case_catch

AT = (530, 420)
SIZE = (190, 360)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *case_catch())))
