"""The family photo face up in the drawer: a man, a girl and a woman under a tree."""
from kit.views.spare048 import FINISH, scene

AT = (130, 120)
SIZE = (420, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, photo="front")))
