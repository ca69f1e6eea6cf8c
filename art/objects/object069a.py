"""The door of room 301, shut (it fades once the dial lock gives, leaving the open door
beneath)."""
from kit.views.spare040 import FINISH, scene

AT = (60, 30)
SIZE = (360, 620)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
