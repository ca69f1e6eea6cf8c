"""The landing's window close up, broken, the outer ledge empty (the whole glass, and the key
on the ledge, are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare018 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
