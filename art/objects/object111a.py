"""The polished panel of marble, its lines hair-thin (it goes once the blood is poured)."""
from kit.views.spare059 import FINISH, scene

AT = (60, 120)
SIZE = (560, 480)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, floor="clean")))
