"""The heap of cartons against the back wall of room 304."""
from kit.views.bg_game04_04 import FINISH, scene

AT = (250, 250)
SIZE = (420, 450)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
