"""The small tin sealed with wax, on the wall safe's floor."""
from kit.views.spare047 import FINISH, scene

AT = (240, 280)
SIZE = (200, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, tin_there=True)))
