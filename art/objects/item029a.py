"""The second-floor shutter key lying in the dark of the duct."""
from kit.views.spare012 import FINISH, scene

AT = (250, 270)
SIZE = (180, 140)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key=True)))
