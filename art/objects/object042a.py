"""The maintenance hatch's steel cover, its two bolt holes (the bolts lie over them; it fades
once they are out)."""
from kit.views.spare011 import FINISH, scene

AT = (140, 100)
SIZE = (400, 480)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cover=True)))
