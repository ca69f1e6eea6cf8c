"""The clenched fist, a corner of the staff card showing between its fingers (it fades as the hand lets go)."""
from kit.views.spare001 import FINISH, scene

AT = (160, 212)
SIZE = (360, 384)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, pose="fist")))
