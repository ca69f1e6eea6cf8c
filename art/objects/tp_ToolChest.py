"""The touch-point handle of the tool chest: a faint catch of light on its latch,
nothing else."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.bg_game04_04a import chest_latch

AT = (330, 560)
SIZE = (300, 300)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *chest_latch())))
