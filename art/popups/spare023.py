"""The music box close up, its drawer shut (the drawer sprung open with the wooden heart in it
is a picture over it)."""
from kit import CLOSEUP
from kit.views.spare023 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
