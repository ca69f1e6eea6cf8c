"""The small lost-property box on its side table, shut and locked, its tag tied on."""
from kit.views.bg_game02_02 import FINISH, scene

AT = (540, 420)
SIZE = (110, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, box_state="closed")))
