"""The 3F key switch of the shutter panel, locked: its keyhole empty at the dot, its lamp red
(it fades once the 3F key turns to open)."""
from kit.views.spare015 import FINISH, scene

AT = (430, 200)
SIZE = (140, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key3F="locked")))
