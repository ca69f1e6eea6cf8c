"""The letter ring lying on the washed tiles where the pool was."""
from kit.views.spare014 import FINISH, scene

AT = (280, 300)
SIZE = (120, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, ring=True)))
