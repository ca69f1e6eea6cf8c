"""The floor before the director's desk from above, wiped: the blood only in the lines cut into
the marble, reading × ○ △ ○ △ × △ × (the clean marble and the smear are pictures over it)."""
from kit import CLOSEUP
from kit.views.spare059 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
