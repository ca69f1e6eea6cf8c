"""The top of the pedestal: its carved capital and the brass cradle."""
from kit.views.spare053 import FINISH, scene

AT = (180, 380)
SIZE = (320, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
