"""The blood pressure monitor, its cuff hanging empty and its display dark (hidden once the
mannequin's arm is in the cuff)."""
from kit.views.bg_game03_05 import FINISH, scene

AT = (180, 430)
SIZE = (100, 140)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cuff="empty")))
