"""The breaker box of the right circuit on the wall behind the narrow stack of cartons."""
from kit.views.spare044 import FINISH, scene

AT = (460, 260)
SIZE = (100, 170)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
