"""Room 203 once its bookcase has swung in on its hinge: the doorway to the hidden room open
behind it."""
from kit import VIEW
from kit.views.bg_game03_04 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
