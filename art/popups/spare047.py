"""Inside the wall safe, close up, empty (the sealed tin on its floor is a picture over it)."""
from kit import CLOSEUP
from kit.views.spare047 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
