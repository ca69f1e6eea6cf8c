"""Inside the small lost-property box, empty but for a button and an old ticket."""
from kit import CLOSEUP
from kit.views.spare068 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
