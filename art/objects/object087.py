"""The director's double door, shut, its barcode reader lit red (it goes once the card
is read, leaving the open door beneath)."""
from kit.views.bg_game04_02 import FINISH, scene

AT = (260, 160)
SIZE = (230, 420)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, office="shut")))
