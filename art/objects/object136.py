"""The lectern, its drawer shut under the letter dials (it fades away as the drawer opens)."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (540, 480)
SIZE = (170, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lectern_state="closed")))
