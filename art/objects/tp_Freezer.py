"""The touch-point handle of the rusted freezer door: a faint catch of light on its latch."""
from kit import in_view
from kit.room.freezers import latch
from kit.things.tools import handle_glint
from kit.views.bg_game01_02 import DOOR, FREEZER

AT = (70, 250)
SIZE = (260, 270)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *latch(*FREEZER, DOOR, DOOR))))
