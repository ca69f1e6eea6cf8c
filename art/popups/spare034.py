"""The blood pressure monitor close up, the mannequin's arm in its cuff and its display lit:
62, 08, 42 (the empty cuff and the dark display are a picture over it until then)."""
from kit import CLOSEUP
from kit.views.spare034 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
