"""One of the anaesthesia monitor's lamps, lit amber: the picture its puzzle flashes over each
of the four dark lamps."""
from kit.views.spare062 import LAMPS, lit_lamp

SIZE = LAMPS[0][2:]


def draw(pic):
    pic.add(lit_lamp(pic, *SIZE))
