"""The heart machine with its bell lifted, its cradle and tray empty and its switch at run
(every heart, the capsule, the lit cradle and the switch at stop are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare054 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
