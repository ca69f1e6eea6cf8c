"""The window above the bed, boarded up, the moon in the gaps."""
from kit.views.bg_game04_03 import FINISH, scene

AT = (430, 130)
SIZE = (220, 250)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
