"""The touch-point handle of the toy chest: a faint catch of light along its lock plate, nothing
else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game03_03 import chest_lock

AT = (430, 645)
SIZE = (290, 315)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *chest_lock())))
