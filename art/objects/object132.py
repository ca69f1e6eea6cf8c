"""The patient chart in its holder at the bed's foot."""
from kit.views.bg_game04_03 import FINISH, scene

AT = (570, 560)
SIZE = (130, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
