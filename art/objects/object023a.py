"""The cracked basin under the tap."""
from kit.views.spare004 import FINISH, scene

AT = (90, 410)
SIZE = (500, 220)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
