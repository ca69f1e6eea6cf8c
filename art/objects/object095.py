"""The power-up card lying in the anaesthesia cart's open drawer."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (70, 640)
SIZE = (140, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, card=True)))
