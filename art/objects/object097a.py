"""The wooden heart lying on the cradle."""
from kit.views.spare054 import FINISH, scene

AT = (260, 170)
SIZE = (160, 180)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, on_cradle="wooden")))
