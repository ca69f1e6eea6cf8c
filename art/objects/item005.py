"""The desk key lying on the open freezer's tray."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (150, 340)
SIZE = (100, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, desk_key=True)))
