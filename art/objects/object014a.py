"""The hand gone slack, its palm open (it fades in as the fist lets go)."""
from kit.views.spare001 import FINISH, scene

AT = (160, 212)
SIZE = (360, 384)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
