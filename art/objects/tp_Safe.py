"""The touch-point handle of the column safe: a faint catch of light on its handle, nothing
else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_04a import safe_handle

AT = (60, 380)
SIZE = (300, 360)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *safe_handle())))
