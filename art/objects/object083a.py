"""The door of room 304, locked, its keyhole under the lever (it fades once the key
turns, leaving the open door beneath)."""
from kit.views.spare046 import FINISH, scene

AT = (160, 30)
SIZE = (360, 620)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
