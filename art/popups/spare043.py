"""The stair handrail, close up, scraped clean: the hexagon, the triangle, the square and the
pentagon cut into it (the crust is a picture over them)."""
from kit import CLOSEUP
from kit.views.spare043 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
