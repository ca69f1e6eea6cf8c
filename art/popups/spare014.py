"""The restroom floor where the blood pool was, washed: the wet tiles, nothing on them."""
from kit import CLOSEUP
from kit.views.spare014 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
