"""The heart machine, its cradle in plain sight under the glass bell."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (290, 420)
SIZE = (220, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
