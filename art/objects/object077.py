"""The shutter to the director's wing, down (it goes once the third-floor key is turned)."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (290, 230)
SIZE = (180, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, shutter_state="down")))
