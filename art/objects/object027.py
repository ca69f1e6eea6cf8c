"""The half-dried pool of blood on the restroom's tiles (hidden once it is washed away)."""
from kit.views.bg_game02_03 import FINISH, scene

AT = (280, 740)
SIZE = (300, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, pool=True)))
