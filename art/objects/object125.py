"""The main entrance's glass doors chained round their push bars, the padlock hanging (hidden
once the big key has opened it, the doors standing open on the night)."""
from kit.views.bg_game02_02 import FINISH, scene

AT = (250, 150)
SIZE = (250, 420)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, entrance_state="chained")))
