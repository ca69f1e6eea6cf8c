"""The anaesthesia monitor close up, its four lamps I to IV dark (the lit lamp is a picture
flashed over each)."""
from kit import CLOSEUP
from kit.views.spare062 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
