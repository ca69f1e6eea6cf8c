"""The touch-point handle of the cleaning cupboard's right door: a faint catch of light on
its pull."""
from kit import in_view
from kit.room.cupboards import cupboard_doors, cupboard_handle
from kit.things.tools import handle_glint
from kit.views.bg_game02_01 import CUPBOARD

AT = (130, 600)
SIZE = (130, 380)


def draw(pic):
    door = cupboard_doors(*CUPBOARD)[1]
    pic.add(in_view(AT, handle_glint(pic, *cupboard_handle(door, "right"))))
