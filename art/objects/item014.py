"""The candle stub standing on the flush valve in the cistern's open tank."""
from kit.views.bg_game02_03a import FINISH, scene

AT = (315, 385)
SIZE = (120, 75)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, with_candle=True)))
