"""The lever in the recess of the bookcase's side, up (hidden once it is pulled down)."""
from kit.views.spare065 import FINISH, scene

AT = (290, 220)
SIZE = (100, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lever_state="up")))
