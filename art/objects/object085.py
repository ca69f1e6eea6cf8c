"""The anaesthesia monitor on its cart, its four lamps dark."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (30, 230)
SIZE = (160, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
