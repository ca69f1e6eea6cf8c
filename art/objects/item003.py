"""The empty syringe lying in the sturdy box's foam bed."""
from kit.views.bg_game01_01a import FINISH, scene

AT = (140, 520)
SIZE = (180, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_syringe=True)))
