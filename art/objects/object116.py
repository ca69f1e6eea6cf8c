"""The column safe, shut, its six brass columns low in their slots (it fades away as it opens)."""
from kit.views.bg_game03_04a import FINISH, scene

AT = (60, 380)
SIZE = (300, 360)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, safe_state="closed")))
