"""The calendar page, close up: the day numerals, six days with stickers on them."""
from kit import CLOSEUP
from kit.views.spare042 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
