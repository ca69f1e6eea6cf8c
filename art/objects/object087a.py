"""The barcode reader on the director's door, its lamp red (it fades once the director's
card is read, leaving the reader lit green beneath)."""
from kit.views.spare050 import FINISH, scene

AT = (250, 170)
SIZE = (180, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lamp="red")))
