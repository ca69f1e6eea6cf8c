"""The touch-point handle of the table's drawer: a faint catch of light on its pull,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_07 import drawer_pull

AT = (180, 640)
SIZE = (220, 100)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *drawer_pull())))
