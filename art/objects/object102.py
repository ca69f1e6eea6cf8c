"""The red lamp over the office door, lit (shown while no heart lies on the pedestal)."""
from kit.views.bg_game04_06 import FINISH, scene

AT = (345, 105)
SIZE = (60, 50)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lamp="lit")))
