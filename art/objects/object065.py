"""The shutter to the surgical wing, let down (hidden once the second-floor key raises it)."""
from kit.views.bg_game03_01 import FINISH, scene

AT = (290, 230)
SIZE = (180, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, shutter_state="down")))
