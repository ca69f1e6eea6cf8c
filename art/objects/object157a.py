"""The barcode label on the filing cabinet, in lamplight."""
from kit.views.spare056 import FINISH, scene

AT = (140, 200)
SIZE = (400, 280)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
