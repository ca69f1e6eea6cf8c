"""The clouded old mirror over the washbasin."""
from kit.views.spare004 import FINISH, scene

AT = (170, 40)
SIZE = (340, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
