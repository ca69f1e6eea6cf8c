"""The staff card lying in the open palm."""
from kit.views.spare001 import FINISH, scene

AT = (266, 350)
SIZE = (148, 96)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_card=True)))
