"""The whiteboard on its swivel stand, its clean face out (it goes once the board is
turned, leaving its scrawled back beneath)."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (60, 150)
SIZE = (300, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, board_side="front")))
