"""The machine's cradle, empty, the machine stopped."""
from kit.views.spare054 import FINISH, scene

AT = (200, 150)
SIZE = (280, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
