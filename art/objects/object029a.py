"""The card reader beside the morgue door, its lamp red (it fades once the card opens the
door, leaving the green-lit reader beneath)."""
from kit.views.spare009 import FINISH, scene

AT = (234, 170)
SIZE = (212, 340)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lamp="red")))
