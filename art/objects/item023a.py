"""The key of room 202 lying on the window's outer ledge, seen through the broken glass."""
from kit.views.spare018 import FINISH, scene

AT = (260, 460)
SIZE = (160, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key=True)))
