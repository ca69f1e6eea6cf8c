"""The third-floor shutter key lying in the lectern's open drawer."""
from kit.views.bg_game04_07 import FINISH, scene

AT = (570, 600)
SIZE = (110, 100)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key_there=True)))
