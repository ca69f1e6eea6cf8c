"""Inside the elevator through the gap of its doors, the car's floor bare."""
from kit import CLOSEUP
from kit.views.spare013 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
