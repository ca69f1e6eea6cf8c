"""The touch-point handle of the linen cart's cover: a faint catch of light on its strap's
button, nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_01 import cover_strap

AT = (470, 700)
SIZE = (260, 270)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *cover_strap())))
