"""The lighting panel's left switch close up, its rocker at on and its lamp lit (the rocker
at off is a picture over it)."""
from kit import CLOSEUP
from kit.views.closeup_switches import SPARE032 as SWITCH

SIZE = CLOSEUP


def draw(pic):
    pic.add(SWITCH.scene(pic))
    SWITCH.finish.background(pic)
    pic.add(SWITCH.frame(pic))
