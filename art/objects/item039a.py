"""The key of room 304 showing under the pillow of the made bed."""
from kit.views.spare041 import FINISH, scene

AT = (270, 170)
SIZE = (140, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key_there=True)))
