"""The touch-point handle of the carton: a faint catch of light on the tape across its
flaps, nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_04a import flap_edge

AT = (20, 540)
SIZE = (300, 270)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *flap_edge())))
