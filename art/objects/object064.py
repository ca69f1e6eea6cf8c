"""The fire door in its steel partition, shut."""
from kit.views.bg_game03_06 import FINISH, scene

AT = (260, 170)
SIZE = (230, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, fire_door_state="closed")))
