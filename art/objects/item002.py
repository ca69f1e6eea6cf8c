"""The crowbar lying in the drain's shaft."""
from kit.views.bg_game01_01a import FINISH, scene

AT = (450, 700)
SIZE = (220, 120)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_crowbar=True)))
