"""The steel morgue door, shut (hidden once its reader has taken the card)."""
from kit.views.bg_game01_01 import FINISH, scene

AT = (150, 250)
SIZE = (180, 390)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, door_state="closed")))
