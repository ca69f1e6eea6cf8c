"""The metal heart lying open and empty on the lit cradle, once the machine has worked it."""
from kit.views.spare054 import FINISH, scene

AT = (200, 150)
SIZE = (280, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cradle_state="lit", on_cradle="opened")))
