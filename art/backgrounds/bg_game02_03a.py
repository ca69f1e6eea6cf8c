"""Inside the toilet stall with the cistern's lid lifted off and the candle taken out of the
tank."""
from kit import VIEW
from kit.views.bg_game02_03a import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
