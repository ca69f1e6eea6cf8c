"""The director's door, close up, its barcode reader lit green (the red-lit reader is a picture
over it, fading once the card is read)."""
from kit import CLOSEUP
from kit.views.spare050 import FINISH, frame, scene

SIZE = CLOSEUP


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
    pic.add(frame(pic))
