"""The lighting panel's left switch at off, its lamp dark (it fades when the switch is
turned on)."""
from kit.views.closeup_switches import SWITCH as AREA
from kit.views.closeup_switches import SPARE032 as SWITCH

AT = AREA[:2]
SIZE = AREA[2:]


def draw(pic):
    pic.add(SWITCH.finish.object(pic, AT, SWITCH.scene(pic, on=False)))
