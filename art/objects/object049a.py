"""The vent's louvred grille with its four bolt holes (the bolts lie over them; it fades once
they are out)."""
from kit.views.spare012 import FINISH, scene

AT = (120, 120)
SIZE = (440, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, grille=True)))
