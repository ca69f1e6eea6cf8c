"""The blood pressure monitor's empty cuff hanging from its hose and its dark display (hidden
once the mannequin's arm is in the cuff)."""
from kit.views.spare034 import FINISH, scene

AT = (110, 90)
SIZE = (460, 520)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, state="empty")))
