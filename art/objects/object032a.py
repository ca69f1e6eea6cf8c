"""The 1F key switch of the shutter panel, locked: its keyhole empty at the dot, its lamp red
(it fades once the 1F key turns to open)."""
from kit.views.spare015 import FINISH, scene

AT = (110, 200)
SIZE = (140, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key1F="locked")))
