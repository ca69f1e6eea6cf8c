"""The barcode label on the bookcase, in lamplight."""
from kit.views.spare055 import FINISH, scene

AT = (140, 200)
SIZE = (400, 280)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
