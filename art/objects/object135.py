"""The drawer in the long table's near end, shut (it fades away as it opens)."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (180, 640)
SIZE = (220, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="closed")))
