"""The touch-point handle of the narrow stack of cartons: a faint catch of light on the middle
carton's hand hole, nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.spare044 import hand_hole

AT = (460, 150)
SIZE = (100, 420)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *hand_hole())))
