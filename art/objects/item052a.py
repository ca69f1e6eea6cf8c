"""The key of room 203 hanging on its hook in the open key box, its tag numbered 203."""
from kit.views.spare017 import FINISH, scene

AT = (270, 270)
SIZE = (140, 140)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key=True)))
