"""The telescopic rod lying on the elevator car's floor."""
from kit.views.spare013 import FINISH, scene

AT = (160, 430)
SIZE = (360, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, rod=True)))
