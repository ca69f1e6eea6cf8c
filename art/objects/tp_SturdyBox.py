"""The touch-point handle of the sturdy box: a faint catch of light on its lid's handle."""
from kit import in_view
from kit.room.chests import lid_handle
from kit.things.tools import handle_glint
from kit.views.bg_game01_01a import BOX, BOX_DEPTH, P

AT = (80, 430)
SIZE = (300, 270)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *lid_handle(P, *BOX, depth=BOX_DEPTH))))
