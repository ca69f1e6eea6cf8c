"""The half-dried pool of blood, something glinting at its bottom (hidden once it is washed
away)."""
from kit.views.spare014 import FINISH, scene

AT = (90, 150)
SIZE = (500, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, pool=True)))
