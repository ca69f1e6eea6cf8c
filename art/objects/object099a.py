"""The cradle standing empty and lit, the machine humming, once the wooden heart has dropped
into the tray."""
from kit.views.spare054 import FINISH, scene

AT = (200, 150)
SIZE = (280, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cradle_state="lit")))
