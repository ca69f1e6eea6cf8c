"""The reception counter with the visitors' book lying open on its rest."""
from kit.views.bg_game02_02 import FINISH, scene

AT = (0, 440)
SIZE = (250, 340)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
